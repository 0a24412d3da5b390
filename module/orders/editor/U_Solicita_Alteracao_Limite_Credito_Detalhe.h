#pragma once
// TF_Solicita_Alteracao_Limite_Credito_Detalhe ("Detalhes Solicitação de Limite de Crédito"):
// one credit-limit change request of its list's MainTable, with the client's credit situation.
// Only the requested value and the reason of a stored request change here, and not once it
// was approved ("A").
#include "module/framework/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

class TF_Solicita_Alteracao_Limite_Credito;

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TF_Solicita_Alteracao_Limite_Credito& Lista);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    QString ClassName() const override { return QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"); }

    ui::TDBEdit* DBE_Codigo;
    ui::TButton* B_ProcuraCliente;
    ui::TLabel* LBL_CNPJ;
    ui::TDBText* DBT_CNPJ;
    ui::TLabel* LBL_RazaoSocial;
    ui::TDBText* DBT_RazaoSocial;
    ui::TDBText* DBT_NomeFantasia;
    ui::TDBEdit* DBE_LimiteSolicitado;
    ui::TDBMemo* DBM_Motivo;
    ui::TGroupBox* gbEstaSolicitacao;
    ui::TDBText* DBT_Situacao;
    ui::TDBText* DBT_Usuario;
    ui::TDBText* DBT_DataSituacao;
    ui::TDBText* DBT_UsuarioAprovacao;
    ui::TDBText* DBT_Origem;
    ui::TGroupBox* gbSituacaoCliente;
    // The client's figures ("Cliente") and the chain's ("Rede"), in the order of the rows.
    ui::TLabel* lblCliente[6];
    ui::TLabel* lblRede[6];
    ui::TLabel* lblDescricaoSituacao;
    db::TQuery Q_Situacao_Cliente;
    // The category whose tolerance the situation shows (none: no tolerance).
    base::Variant SequencialCategoriaPedido;

    void DadosCliente(double ACodigoCliente, const QString& AOrigem);
    void ConfiguraMascaraValorSolicitado();

    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void B_ProcuraClienteClick(ui::TObject* Sender);
    void DBE_CodigoExit(ui::TObject* Sender);
    void B_GravaClick(ui::TObject* Sender);
    void Q_Situacao_ClienteAfterOpen(db::TDataSet* DataSet);

private:
    void MostraColunasRede();
    void AbreSituacaoCliente();
    void ConfiguraTipoPessoa(const QString& TipoPessoa);
    void ConfiguraDocumento(const QString& Documento, const QString& Nome, const QString& Mascara);
    void HabilitaEdicao(bool Habilita);
    TF_Solicita_Alteracao_Limite_Credito& lista_;
    // DadosCliente's client and origin, put into the new row when the editor shows
    bool dadosPendentes_ = false;
    double dadosCliente_ = 0;
    QString dadosOrigem_;
};
