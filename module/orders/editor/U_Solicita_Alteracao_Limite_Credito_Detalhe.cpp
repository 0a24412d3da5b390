#include "module/orders/editor/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/SolicitaCreditoSql.h"
#include "module/orders/editor/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/db/DataSet.h"

using namespace cortes;
using namespace solicitacao;

namespace {

ui::TLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto, int x, int y, int w = 120) {
    auto* l = new ui::TLabel(pai, nome, texto);
    l->SetBounds(x, y, w, 18);
    return l;
}

ui::TDBText* Texto(QWidget* pai, db::TDataSource& ds, const char* nome, const char* campo, int x, int y, int w = 200) {
    auto* t = new ui::TDBText(pai, QString::fromLatin1(nome));
    t->SetDataSource(&ds);
    t->SetDataField(QString::fromLatin1(campo));
    t->SetBounds(x, y, w, 18);
    return t;
}

const char* const kValores[6][2] = {
    {"VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"}, {"VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL"},
    {"VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG"},    {"VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_FINANCEIRO"},
    {"VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO"}, {"VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO"}};
const char* const kRotulos[6] = {"Limite p/ Pedido", "Limite Crédito", "Tolerância Categ.", "Débito", "Pedidos Pendentes",
                                 "Saldo"};

}  // namespace

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TF_Solicita_Alteracao_Limite_Credito& Lista)
    : TF_DetailGrid5(&Lista, QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe")), lista_(Lista) {
    SetCaption(QStringLiteral("Detalhes Solicitação de Limite de Crédito"));
    resize(720, 470);
    db::TDataSource& ds = Lista.DS_MainTable;
    auto* corpo = new ui::TPanel(this, QStringLiteral("pnlSolicitacao"));
    corpo->SetAlign(ui::alClient);
    Rotulo(corpo, QStringLiteral("lblCodigo"), QStringLiteral("Cliente"), 8, 8, 60);
    DBE_Codigo = new ui::TDBEdit(corpo, QStringLiteral("DBE_Codigo"));
    DBE_Codigo->SetDataSource(&ds);
    DBE_Codigo->SetDataField(QStringLiteral("CODIGO_CLIENTE"));
    DBE_Codigo->SetBounds(8, 26, 90, 22);
    B_ProcuraCliente = new ui::TButton(corpo, QStringLiteral("B_ProcuraCliente"), QStringLiteral("..."));
    B_ProcuraCliente->SetBounds(100, 26, 26, 22);
    DBE_Codigo->LookupButton = B_ProcuraCliente;
    LBL_CNPJ = Rotulo(corpo, QStringLiteral("LBL_CNPJ"), QStringLiteral("CNPJ "), 140, 8);
    DBT_CNPJ = Texto(corpo, ds, "DBT_CNPJ", "CGC", 140, 28, 150);
    LBL_RazaoSocial = Rotulo(corpo, QStringLiteral("LBL_RazaoSocial"), QStringLiteral("Razão Social "), 300, 8);
    DBT_RazaoSocial = Texto(corpo, ds, "DBT_RazaoSocial", "RAZAO_SOCIAL", 300, 28, 400);
    DBT_NomeFantasia = Texto(corpo, ds, "DBT_NomeFantasia", "NOME_FANTAZIA", 300, 48, 400);
    Rotulo(corpo, QStringLiteral("lblLimiteSolicitado"), QStringLiteral("Limite Solicitado"), 8, 70);
    DBE_LimiteSolicitado = new ui::TDBEdit(corpo, QStringLiteral("DBE_LimiteSolicitado"));
    DBE_LimiteSolicitado->SetDataSource(&ds);
    DBE_LimiteSolicitado->SetDataField(QStringLiteral("VALOR_SOLICITADO"));
    DBE_LimiteSolicitado->SetBounds(8, 88, 140, 22);
    Rotulo(corpo, QStringLiteral("lblMotivo"), QStringLiteral("Motivo"), 8, 116);
    DBM_Motivo = new ui::TDBMemo(corpo, QStringLiteral("DBM_Motivo"));
    DBM_Motivo->SetDataSource(&ds);
    DBM_Motivo->SetDataField(QStringLiteral("MOTIVO"));
    DBM_Motivo->SetBounds(8, 134, 330, 90);
    DBM_Motivo->MaxLength = 128;

    gbEstaSolicitacao = new ui::TGroupBox(corpo, QStringLiteral("gbEstaSolicitacao"), QStringLiteral("Esta Solicitação"));
    gbEstaSolicitacao->SetBounds(350, 70, 350, 154);
    Rotulo(gbEstaSolicitacao, QStringLiteral("lblSituacao"), QStringLiteral("Situação"), 8, 20, 100);
    DBT_Situacao = Texto(gbEstaSolicitacao, ds, "DBT_Situacao", "INFO_SITUACAO", 112, 20, 220);
    Rotulo(gbEstaSolicitacao, QStringLiteral("lblSolicitadoPor"), QStringLiteral("Solicitado Por"), 8, 44, 100);
    DBT_Usuario = Texto(gbEstaSolicitacao, ds, "DBT_Usuario", "USUARIO", 112, 44, 100);
    DBT_DataSituacao = Texto(gbEstaSolicitacao, ds, "DBT_DataSituacao", "DATA_SITUACAO", 216, 44, 120);
    Rotulo(gbEstaSolicitacao, QStringLiteral("lblAprovadoPor"), QStringLiteral("Aprovado Por"), 8, 68, 100);
    DBT_UsuarioAprovacao = Texto(gbEstaSolicitacao, ds, "DBT_UsuarioAprovacao", "USUARIO_APROVACAO", 112, 68, 220);
    Rotulo(gbEstaSolicitacao, QStringLiteral("lblOrigem"), QStringLiteral("Origem"), 8, 92, 100);
    DBT_Origem = Texto(gbEstaSolicitacao, ds, "DBT_Origem", "ORIGEM_SOLICITACAO", 112, 92, 220);

    gbSituacaoCliente = new ui::TGroupBox(corpo, QStringLiteral("gbSituacaoCliente"), QStringLiteral("Situação do Cliente"));
    gbSituacaoCliente->SetBounds(8, 232, 692, 180);
    Rotulo(gbSituacaoCliente, QStringLiteral("lblColunaCliente"), QStringLiteral("Cliente"), 160, 18, 120);
    Rotulo(gbSituacaoCliente, QStringLiteral("lblColunaRede"), QStringLiteral("Rede"), 300, 18, 120);
    for (int i = 0; i < 6; ++i) {
        auto* r = Rotulo(gbSituacaoCliente, QStringLiteral("lblTitulo%1").arg(i), QString::fromUtf8(kRotulos[i]), 8, 38 + 20 * i, 140);
        lblCliente[i] = Rotulo(gbSituacaoCliente, QStringLiteral("lblCliente%1").arg(i), QString(), 160, 38 + 20 * i, 130);
        lblRede[i] = Rotulo(gbSituacaoCliente, QStringLiteral("lblRede%1").arg(i), QString(), 300, 38 + 20 * i, 130);
        lblCliente[i]->SetAlignment(ui::taRightJustify);
        lblRede[i]->SetAlignment(ui::taRightJustify);
        if (i == 3 || i == 4) {
            for (ui::TLabel* l : {r, lblCliente[i], lblRede[i]}) l->SetFontColor(ui::clRed);
        }
    }
    lblDescricaoSituacao = Rotulo(gbSituacaoCliente, QStringLiteral("lblDescricaoSituacao"), QString(), 8, 158, 660);

    Q_Situacao_Cliente.DatabaseName = kDataBase;
    Q_Situacao_Cliente.SQL.SetText(kSqlSituacaoCliente);
    FirstTabField = DBE_Codigo;

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    B_Grava->OnClick = [this](ui::TObject* s) { B_GravaClick(s); };
    B_ProcuraCliente->OnClick = [this](ui::TObject* s) { B_ProcuraClienteClick(s); };
    DBE_Codigo->OnExit = [this](ui::TObject* s) { DBE_CodigoExit(s); };
    Q_Situacao_Cliente.AfterOpen = [this](db::TDataSet* d) { Q_Situacao_ClienteAfterOpen(d); };
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe() {
    if (lista_.F_Solicita_Alteracao_Limite_Credito_Detalhe == this) lista_.F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::HabilitaEdicao(bool Habilita) {
    DBE_Codigo->SetEnabled(Habilita);
    B_ProcuraCliente->SetEnabled(Habilita);
    B_Novo->SetEnabled(Habilita);
    Novo1->SetEnabled(Habilita);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    db::TQuery& m = lista_.MainTable;
    const bool dados = dadosPendentes_;
    dadosPendentes_ = false;
    if (dados) {
        m.FieldByName("CODIGO_CLIENTE")->SetAsFloat(dadosCliente_);
        m.FieldByName("ORIGEM")->SetAsString(dadosOrigem_);
        if (dadosOrigem_ == QStringLiteral("PD")) m.FieldByName("ORIGEM_SOLICITACAO")->SetAsString(QStringLiteral("Pedido Desktop"));
        DBE_CodigoExit(DBE_Codigo);
        HabilitaEdicao(false);
    }
    ConfiguraTipoPessoa(m.FieldByName("TIPO_PESSOA")->AsString());
    if (m.State() == db::TDataSetState::dsEdit) {
        HabilitaEdicao(false);
        if (m.FieldByName("SITUACAO")->AsString() == QStringLiteral("A")) {
            DBE_LimiteSolicitado->SetEnabled(false);
            DBM_Motivo->SetEnabled(false);
            B_Grava->SetEnabled(false);
        }
        SetActiveControl(DBE_LimiteSolicitado->isEnabled() ? static_cast<QWidget*>(DBE_LimiteSolicitado) : gbSituacaoCliente);
    }
    AbreSituacaoCliente();
    DBT_Situacao->SetFontColor(m.FieldByName("INFO_SITUACAO")->AsString() == QStringLiteral("Pendente") ? ui::clRed
                                                                                                      : ui::clNavy);
    if (DBE_Codigo->isEnabled()) SetActiveControl(DBE_Codigo);
    if (dados) SetActiveControl(DBE_LimiteSolicitado);
    if (m.State() == db::TDataSetState::dsBrowse) DBE_CodigoExit(DBE_Codigo);
    ConfiguraMascaraValorSolicitado();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid5::FormClose(Sender, Action);
    HabilitaEdicao(true);
    B_ProcuraCliente->SetVisible(true);
    DBE_LimiteSolicitado->SetEnabled(true);
    DBM_Motivo->SetEnabled(true);
    B_Grava->SetEnabled(true);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(ui::TObject*) {
    db::TQuery& m = lista_.MainTable;
    if (!m.Active()) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlDadosCliente);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(m.FieldByName("CODIGO_CLIENTE")->Value());
    q->Open();
    if (m.State() == db::TDataSetState::dsBrowse) {
        if (m.IsEmpty()) return;
        m.Edit();
    }
    auto copia = [&](const char* campo) {
        m.FieldByName(campo)->SetValue(q->IsEmpty() ? base::Variant() : q->FieldByName(campo)->Value());
    };
    copia("CGC");
    copia("RAZAO_SOCIAL");
    copia("NOME_FANTAZIA");
    ConfiguraTipoPessoa(q->IsEmpty() ? QString() : q->FieldByName("TIPO_PESSOA")->AsString());
    AbreSituacaoCliente();
}

// The situation of the row's client (also after its code changed).
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::AbreSituacaoCliente() {
    Q_Situacao_Cliente.Close();
    Q_Situacao_Cliente.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        ->SetValue(lista_.MainTable.FieldByName("CODIGO_CLIENTE")->Value());
    Q_Situacao_Cliente.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(SequencialCategoriaPedido);
    Q_Situacao_Cliente.Open();
    MostraColunasRede();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const QString& TipoPessoa) {
    if (TipoPessoa == QStringLiteral("F"))
        ConfiguraDocumento(QStringLiteral("CPF "), QStringLiteral("Nome "), QStringLiteral("999.999.999-99;0;_"));
    else if (TipoPessoa == QStringLiteral("J"))
        ConfiguraDocumento(QStringLiteral("CNPJ "), QStringLiteral("Razão Social "), QStringLiteral("99.999.999/9999-99;0;_"));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraDocumento(const QString& Documento, const QString& Nome,
                                                                      const QString& Mascara) {
    LBL_CNPJ->SetCaption(Documento);
    LBL_RazaoSocial->SetCaption(Nome);
    if (lista_.MainTable.Active()) lista_.MainTable.FieldByName("CGC")->EditMask = Mascara;
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::MostraColunasRede() {
    const bool rede = Q_Situacao_Cliente.Active() && !Q_Situacao_Cliente.IsEmpty() &&
                      !Q_Situacao_Cliente.FieldByName("CGC_MATRIZ")->IsNull();
    for (ui::TLabel* l : lblRede) l->SetVisible(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen(db::TDataSet*) {
    const bool vazio = Q_Situacao_Cliente.IsEmpty();
    const QString mascara = QStringLiteral("#,###,###,##0.00");
    for (int i = 0; i < 6; ++i) {
        for (int c = 0; c < 2; ++c) {
            ui::TLabel* l = c == 0 ? lblCliente[i] : lblRede[i];
            l->SetCaption(vazio ? QString() : base::FormatFloat(mascara, Q_Situacao_Cliente.FieldByName(kValores[i][c])->AsFloat()));
        }
    }
    lblDescricaoSituacao->SetCaption(vazio ? QString() : Q_Situacao_Cliente.FieldByName("DESCRICAO_SITUACAO")->AsString());
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick(ui::TObject*) {
    if (!DBE_Codigo->isEnabled()) return;
    SetActiveControl(DBE_Codigo);
    const base::Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaClientes, 1, 2, 3, pgWordSearch);
    if (codigo.isNull()) return;
    db::TQuery& m = lista_.MainTable;
    if (m.State() == db::TDataSetState::dsBrowse) m.Edit();
    m.FieldByName("CODIGO_CLIENTE")->SetValue(codigo);
    DBE_CodigoExit(DBE_Codigo);
}

// A request names a registered client and a value that is not negative; otherwise nothing is
// written and the typed values stay.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick(ui::TObject* Sender) {
    if (!B_Grava->isEnabled()) return;
    ExecutaOnExit();
    db::TQuery& m = lista_.MainTable;
    if (m.State() == db::TDataSetState::dsInsert || m.State() == db::TDataSetState::dsEdit) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlRazaoCliente);
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(m.FieldByName("CODIGO_CLIENTE")->Value());
        q->Open();
        if (m.FieldByName("CODIGO_CLIENTE")->IsNull() || q->IsEmpty()) {
            Mostra(kMsgClienteNaoCadastrado);
            if (DBE_Codigo->isEnabled()) SetActiveControl(DBE_Codigo);
            throw base::EAbort();
        }
        const db::TField* valor = m.FieldByName("VALOR_SOLICITADO");
        if (valor->IsNull() || valor->AsFloat() < 0) {
            Mostra(kMsgLimiteSolicitadoInvalido);
            SetActiveControl(DBE_LimiteSolicitado);
            throw base::EAbort();
        }
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado() {
    if (lista_.MainTable.Active())
        lista_.MainTable.FieldByName("VALOR_SOLICITADO")->DisplayFormat = QStringLiteral("###,###,##0.00");
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(double ACodigoCliente, const QString& AOrigem) {
    if (!lista_.PermiteSolicitar()) return;
    db::TQuery& m = lista_.MainTable;
    lista_.AbreSolicitacoes();
    // the new row, with the list's defaults, gets the client and origin when the editor shows
    dadosPendentes_ = true;
    dadosCliente_ = ACodigoCliente;
    dadosOrigem_ = AOrigem;
    NovoRegistro(m);
}
