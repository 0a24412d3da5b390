#pragma once
// TF_LiberacaoPreco ("Liberação de Preço", PRG#295): the price releases of a company
// (TORQA_VEN.LIBERACAO_PRECO) and the rules every release passes before it is stored. The
// order detail creates one, hidden, with itself and drives it to release an item's price;
// shown, it is the browse screen (company box, grid, worksheet button).
//
// The list owns its editor F_LiberacaoPrecoDetalhe; the editor's controls edit this list's
// MainTable, and saving runs MainTableBeforePost inside the editor's transaction.
#include "module/framework/C_EntryGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

class TF_LiberacaoPrecoDetalhe;

class TF_LiberacaoPreco : public TF_EntryGrid5 {
public:
    explicit TF_LiberacaoPreco(QWidget* owner = nullptr);
    ~TF_LiberacaoPreco() override;

    QString ClassName() const override { return QStringLiteral("TF_LiberacaoPreco"); }

    // --- components
    ui::TDBGrid* DBGrid1;
    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TPanel* Panel2;
    ui::TSpeedButton* SpeedButton1;  // "Planilha de Liberação"
    db::TQuery Q_Empresa;
    db::TDataSource DS_Empresa{&Q_Empresa};
    db::TQuery Q_Parametros;
    db::TQuery Q_PermissaoUsuario;

    // The editor this list created; freed with it.
    TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe = nullptr;

    // Set by whoever drives the hidden list for one release: B_LocalizaClick then reads only
    // that release (an id no release has reads none). Null: every release of the company.
    base::Variant vLiberacaoUnica;

    // The company chosen in the box (0 for none).
    double EmpresaSelecionada() const;

    // --- handlers
    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormDestroy(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
    void DBLookupComboBox1CloseUp(ui::TObject* Sender);
    void B_NovoClick(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void B_PrintClick(ui::TObject* Sender);
    void DBGrid1TitleClick(ui::TColumn* Column);
    void MainTableAfterOpen(db::TDataSet* DataSet);
    void MainTableAfterInsert(db::TDataSet* DataSet);
    void MainTableBeforePost(db::TDataSet* DataSet);

private:
    void AbreParametros();
    base::Variant Campo(const char* nome) const;
    void Define(const char* nome, const base::Variant& valor);
};

class TF_DigitacaoPedidoDetalhe;
// The hidden release list of an order detail: the application knows it (so it is found by its
// name, as the program's screens are), the detail frees it, and the detail's pointer is cleared
// whenever it goes first.
TF_LiberacaoPreco* NovaListaLiberacaoPreco(TF_DigitacaoPedidoDetalhe& detalhe);
