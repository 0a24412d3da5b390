#pragma once
// TF_Solicita_Alteracao_Limite_Credito ("Solicitação de Limite de Crédito"): the requests to
// change a client's credit limit (TORQA_FIN.LIMITE_SOLICITACAO) in a period, for one client or
// all. Its editor, TF_Solicita_Alteracao_Limite_Credito_Detalhe, belongs to it and goes with it.
// Every way into the editor checks the user's permission first, whatever the buttons show.
#include "module/framework/C_EntryGrid5.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

class TNumEdit;
class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(QWidget* owner = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    QString ClassName() const override { return QStringLiteral("TF_Solicita_Alteracao_Limite_Credito"); }

    ui::TPanel* pnlFiltro;
    ui::TDateEdit* edtDataInicial;
    ui::TLabel* lblA;
    ui::TDateEdit* edtDataFinal;
    TNumEdit* edtCliente;
    ui::TButton* B_ClienteSolicitaLimite;
    ui::TLabel* lblCliente;
    ui::TDBGrid* gridManutencaoCredito;
    ui::TDBGrid* gridManutencaoCreditoDBBandedTableView1;  // the grid's banded view: the same grid
    ui::TMenuItem* Localiza1;
    db::TQuery Q_ValidaUsuario;
    // The editor, a child of the list.
    TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void B_NovoClick(ui::TObject* Sender);
    void B_AlteraClick(ui::TObject* Sender);
    void B_ExcluiClick(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
    void Localiza1Click(ui::TObject* Sender);
    void B_PrintClick(ui::TObject* Sender);
    void MainTableAfterInsert(db::TDataSet* DataSet);
    void MainTableAfterOpen(db::TDataSet* DataSet);
    void gridManutencaoCreditoDBBandedTableView1CustomDrawCell(const ui::TGridRow& Row, const ui::TColumn* Column,
                                                              QColor& Background, QColor& Text);
    void gridManutencaoCreditoDBBandedTableView1CellDblClick(ui::TObject* Sender);
    void edtClienteExit(ui::TObject* Sender);
    void edtClienteKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void B_ClienteSolicitaLimiteClick(ui::TObject* Sender);

    // The permission, read again: True when the user may request credit; otherwise its message
    // is shown and False.
    bool PermiteSolicitar();
    // MainTable for the filter's client and period.
    void AbreSolicitacoes();

private:
    void ValidaPermissaoSolicitacao();
};

// The order detail's way in: the list, hidden, only to hold the editor, which opens on a new
// request of the order's client with the origin "PD"; both are freed when the editor closes.
class TF_DigitacaoPedidoDetalhe;
void AbreSolicitacaoCreditoPedido(TF_DigitacaoPedidoDetalhe& Detalhe);
// The same for a client code; Categoria gives the tolerance of the client's situation.
void AbreSolicitacaoCreditoCliente(double CodigoCliente, const base::Variant& Categoria = base::Variant());

// The request list offered by name to a program that opens screens by name; withdrawn before
// the module goes.
void RegistraFormulariosSolicitacaoCredito();
void RetiraFormulariosSolicitacaoCredito();
