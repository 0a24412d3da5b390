/*
 * Lists credit limit requests for a period and a client, and leaves creating, changing and
 * removing them to an editor form that works on this form's MainTable. The filter reaches the
 * query only in BeforeOpen, so a changed date or client counts from the next opening, which
 * B_Localiza triggers. PermiteSolicitar guards the showing of the list and the three editing
 * buttons. The constructor calls FormCreate itself, so the editor exists as soon as the list does;
 * the functions that start from an order rely on this to use the editor without showing the list.
 */
#include "module/orders/editor/U_Solicita_Alteracao_Limite_Credito.h"

#include "module/framework/C_PesquisaGlobal5.h"
#include "module/framework/NumEdit.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CortesMensagens.h"
#include "module/orders/editor/SolicitaCreditoSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/editor/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"

#include <QMetaObject>

#include <memory>

using namespace cortes;
using namespace solicitacao;

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(QWidget* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_Solicita_Alteracao_Limite_Credito")) {
    SetCaption(QStringLiteral("Solicitação de Limite de Crédito"));
    resize(980, 520);
    pnlFiltro = new ui::TPanel(this, QStringLiteral("pnlFiltro"));
    pnlFiltro->SetAlign(ui::alTop);
    pnlFiltro->SetHeight(40);
    auto* periodo = new ui::TLabel(pnlFiltro, QStringLiteral("lblPeriodo"), QStringLiteral("Período"));
    periodo->SetBounds(8, 10, 50, 18);
    edtDataInicial = new ui::TDateEdit(pnlFiltro, QStringLiteral("edtDataInicial"));
    edtDataInicial->SetBounds(60, 8, 100, 22);
    lblA = new ui::TLabel(pnlFiltro, QStringLiteral("lblA"), QStringLiteral("a"));
    lblA->SetBounds(166, 10, 12, 18);
    edtDataFinal = new ui::TDateEdit(pnlFiltro, QStringLiteral("edtDataFinal"));
    edtDataFinal->SetBounds(180, 8, 100, 22);
    auto* cliente = new ui::TLabel(pnlFiltro, QStringLiteral("lblClienteTitulo"), QStringLiteral("Cliente"));
    cliente->SetBounds(300, 10, 50, 18);
    edtCliente = new TNumEdit(pnlFiltro, QStringLiteral("edtCliente"));
    edtCliente->SetBounds(350, 8, 80, 22);
    edtCliente->SetDecimals(0);
    edtCliente->SetValue(0);
    B_ClienteSolicitaLimite = new ui::TButton(pnlFiltro, QStringLiteral("B_ClienteSolicitaLimite"), QStringLiteral("..."));
    B_ClienteSolicitaLimite->SetBounds(432, 8, 26, 22);
    lblCliente = new ui::TLabel(pnlFiltro, QStringLiteral("lblCliente"), QStringLiteral("< Todos >"));
    lblCliente->SetBounds(464, 10, 400, 18);

    gridManutencaoCredito = new ui::TDBGrid(this, QStringLiteral("gridManutencaoCredito"));
    gridManutencaoCredito->SetAlign(ui::alClient);
    gridManutencaoCredito->SetReadOnly(true);
    // A second name for the same grid object, not a copy; B_PrintClick goes through it.
    gridManutencaoCreditoDBBandedTableView1 = gridManutencaoCredito;
    const int solicitacao = gridManutencaoCredito->AddBand(QStringLiteral("Solicitação"));
    const int aprovacao = gridManutencaoCredito->AddBand(QStringLiteral("Aprovação"));
    // The band is what tells apart columns with equal titles: "Valor", "Data" and "Usuário" each
    // occur once under the request and once under the approval.
    auto coluna = [this](const char* campo, const QString& titulo, int largura, int banda) {
        ui::TColumn* c = gridManutencaoCredito->AddColumn(QString::fromLatin1(campo), titulo, largura);
        c->Band = banda;
        return c;
    };
    coluna("ID_LIMITE_SOLICITACAO", QStringLiteral("ID"), 50, solicitacao);
    coluna("ORIGEM_SOLICITACAO", QStringLiteral("Origem"), 100, solicitacao);
    coluna("CODIGO_CLIENTE", QStringLiteral("Código Cliente"), 70, solicitacao);
    coluna("RAZAO_SOCIAL", QStringLiteral("Razão Social"), 200, solicitacao);
    coluna("DATA", QStringLiteral("Data"), 110, solicitacao);
    coluna("USUARIO", QStringLiteral("Usuário"), 80, solicitacao);
    coluna("MOTIVO", QStringLiteral("Motivo"), 200, solicitacao);
    coluna("VALOR_SOLICITADO", QStringLiteral("Valor"), 100, solicitacao)->DisplayFormat = QStringLiteral("###,###,##0.00");
    coluna("VALOR_APROVADO", QStringLiteral("Valor"), 100, aprovacao)->DisplayFormat = QStringLiteral("###,###,##0.00");
    coluna("DATA_APROVACAO", QStringLiteral("Data"), 110, aprovacao);
    coluna("USUARIO_APROVACAO", QStringLiteral("Usuário"), 80, aprovacao);
    coluna("INFO_SITUACAO", QStringLiteral("Situação"), 90, aprovacao);
    gridManutencaoCredito->LayoutChanged();
    gridManutencaoCredito->SetDataSource(&DS_MainTable);
    Grid = gridManutencaoCredito;
    Localiza1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Localiza1"), QStringLiteral("&Localiza"), ui::ShortCut(ui::VK_F9));

    MainTable.DatabaseName = kDataBase;
    MainTable.SQL.SetText(kSqlSolicitacoes);
    // With cached updates a posted row stays in the dataset until the updates are applied;
    // UPD_MainTable then supplies the insert, modify and delete statements. A change to the
    // columns of the select has to be matched in those three.
    MainTable.CachedUpdates = true;
    UPD_MainTable.InsertSQL.SetText(kSqlInsereSolicitacao);
    UPD_MainTable.ModifySQL.SetText(kSqlAlteraSolicitacao);
    UPD_MainTable.DeleteSQL.SetText(kSqlExcluiSolicitacao);
    MainTable.UpdateObject = &UPD_MainTable;
    Q_ValidaUsuario.DatabaseName = kDataBase;
    Q_ValidaUsuario.SQL.SetText(kSqlValidaUsuario);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnClose = [this](ui::TObject* s, ui::TCloseAction& a) { FormClose(s, a); };
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](ui::TObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    B_Print->OnClick = [this](ui::TObject* s) { B_PrintClick(s); };
    Localiza1->OnClick = [this](ui::TObject* s) { Localiza1Click(s); };
    MainTable.AfterInsert = [this](db::TDataSet* d) { MainTableAfterInsert(d); };
    MainTable.AfterOpen = [this](db::TDataSet* d) { MainTableAfterOpen(d); };
    MainTable.BeforeOpen = [this](db::TDataSet*) {
        MainTable.ParamByName(QStringLiteral("codigo_cliente"))->SetAsFloat(edtCliente->Value());
        MainTable.ParamByName(QStringLiteral("DATA_INICIO"))->SetAsDateTime(edtDataInicial->Date());
        MainTable.ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDateTime(edtDataFinal->Date());
    };
    gridManutencaoCredito->OnGetCellStyle = [this](const ui::TGridRow& r, const ui::TColumn* c, QColor& b, QColor& t) {
        gridManutencaoCreditoDBBandedTableView1CustomDrawCell(r, c, b, t);
    };
    gridManutencaoCredito->OnDblClick = [this](ui::TObject* s) { gridManutencaoCreditoDBBandedTableView1CellDblClick(s); };
    edtCliente->OnExit = [this](ui::TObject* s) { edtClienteExit(s); };
    edtCliente->OnKeyDown = [this](ui::TObject* s, ui::Word& k, ui::TShiftState sh) { edtClienteKeyDown(s, k, sh); };
    B_ClienteSolicitaLimite->OnClick = [this](ui::TObject* s) { B_ClienteSolicitaLimiteClick(s); };
    // Has to stay last: FormCreate passes this form to the editor's constructor and writes to the
    // date boxes, so the controls and MainTable must be set up by then.
    FormCreate(this);
}

// The editor is a child of the list: it goes with it.
TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() {
    // The destructor body runs before the members are destroyed, so the editor goes while
    // MainTable still exists.
    delete F_Solicita_Alteracao_Limite_Credito_Detalhe;
    F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
}

void TF_Solicita_Alteracao_Limite_Credito::FormCreate(ui::TObject*) {
    F_Solicita_Alteracao_Limite_Credito_Detalhe = new TF_Solicita_Alteracao_Limite_Credito_Detalhe(*this);
    // Uses the server's clock, not the workstation's, and drops the time: at 14:35 on the 10th
    // both ends of the period become the 10th, so the list starts with today only.
    const base::TDateTime hoje = base::DateOf(DataHoraServidor());
    edtDataInicial->SetDate(hoje);
    edtDataFinal->SetDate(hoje);
}

void TF_Solicita_Alteracao_Limite_Credito::FormShow(ui::TObject* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    ValidaPermissaoSolicitacao();
}

// Asks the database again on each call, so a permission changed while the list is open counts at
// the next click. It also shows the message itself, so callers just stop on false.
bool TF_Solicita_Alteracao_Limite_Credito::PermiteSolicitar() {
    Q_ValidaUsuario.Close();
    Q_ValidaUsuario.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(RetornaEmpresa());
    Q_ValidaUsuario.ParamByName(QStringLiteral("USER"))->SetAsString(RetornaUsuario());
    Q_ValidaUsuario.Open();
    // The IsEmpty test comes first so that no field is read when the query gives no row; both
    // flags are then false.
    const bool controle = !Q_ValidaUsuario.IsEmpty() && Q_ValidaUsuario.FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO")->AsFloat() != 0;
    const bool solicitar = !Q_ValidaUsuario.IsEmpty() && !Q_ValidaUsuario.FieldByName("SOLICITAR_CREDITO")->IsNull();
    if (controle && solicitar && Q_ValidaUsuario.FieldByName("SOLICITAR_CREDITO")->AsFloat() != 0) return true;
    // Control 1 with flag 0 gives the no-permission message. Control 0, a null flag or no row at
    // all gives the inactive-control message.
    Mostra(controle && solicitar ? kMsgSemPermissaoSolicitar : kMsgControleCreditoInativo);
    return false;
}

void TF_Solicita_Alteracao_Limite_Credito::ValidaPermissaoSolicitacao() {
    if (PermiteSolicitar()) return;
    // FormShow is still running here, so the close is queued and happens once control is back in
    // the event loop. Passing this as context makes Qt drop the call if the form is destroyed
    // first.
    QMetaObject::invokeMethod(this, [this] { Close(); }, Qt::QueuedConnection);
}

// The Close matters when the list is already open: only a new opening runs BeforeOpen and picks up
// the current filter.
void TF_Solicita_Alteracao_Limite_Credito::AbreSolicitacoes() {
    MainTable.Close();
    MainTable.Open();
}

void TF_Solicita_Alteracao_Limite_Credito::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_EntryGrid5::FormClose(Sender, Action);
    MainTable.Close();
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(ui::TObject*) {
    if (!PermiteSolicitar()) return;
    // The editor is given MainTable to work on, and the list may not have been searched yet, so it
    // is opened first.
    if (!MainTable.Active()) AbreSolicitacoes();
    F_Solicita_Alteracao_Limite_Credito_Detalhe->NovoRegistro(MainTable);
    // Goes through the search button, so the list is read again with the filter and the client's
    // name is refreshed too.
    B_Localiza->Click();
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    // The permission test stands last because it runs a query and may show a message; with no
    // current row neither happens.
    if (!MainTable.Active() || MainTable.IsEmpty() || !PermiteSolicitar()) return;
    F_Solicita_Alteracao_Limite_Credito_Detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    if (!MainTable.Active() || MainTable.IsEmpty() || !PermiteSolicitar()) return;
    F_Solicita_Alteracao_Limite_Credito_Detalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    AbreSolicitacoes();
    // Comes after the query because it raises EAbort for an unknown client; a step added below it
    // would be skipped in that case.
    edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::Localiza1Click(ui::TObject*) { B_Localiza->Click(); }

void TF_Solicita_Alteracao_Limite_Credito::B_PrintClick(ui::TObject* Sender) {
    // Set before the inherited handler is called, so the grid is already in place when that code
    // runs.
    cxGridBandTV = gridManutencaoCreditoDBBandedTableView1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(db::TDataSet*) {
    // The key is assigned as soon as the row is inserted, before the user has filled in anything.
    MainTable.FieldByName("ID_LIMITE_SOLICITACAO")->SetAsFloat(ProximoSequencial(QStringLiteral("TORQA_FIN.SQ_LIMITE_SOLICITACAO")));
    MainTable.FieldByName("DATA")->SetAsDateTime(DataHoraServidor());
    MainTable.FieldByName("USUARIO")->SetAsString(RetornaUsuario());
    MainTable.FieldByName("SITUACAO")->SetAsString(QStringLiteral("P"));
    // The descriptive columns are filled by hand beside their codes, P with "Pendente" and MA with
    // "Manual", because a new row has not come from the select. Keep each pair in step: the grid's
    // colouring reads the text, not the code.
    MainTable.FieldByName("INFO_SITUACAO")->SetAsString(QStringLiteral("Pendente"));
    MainTable.FieldByName("ORIGEM")->SetAsString(QStringLiteral("MA"));
    MainTable.FieldByName("ORIGEM_SOLICITACAO")->SetAsString(QStringLiteral("Manual"));
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen(db::TDataSet* DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    MainTable.FieldByName("VALOR_SOLICITADO")->DisplayFormat = QStringLiteral("###,###,##0.00");
    MainTable.FieldByName("VALOR_APROVADO")->DisplayFormat = QStringLiteral("###,###,##0.00");
}

// Pending requests in red.
void TF_Solicita_Alteracao_Limite_Credito::gridManutencaoCreditoDBBandedTableView1CustomDrawCell(
    const ui::TGridRow& Row, const ui::TColumn*, QColor&, QColor& Text) {
    // The column is ignored, so the whole row turns red. The comparison is exact, including case,
    // and must match the text set in MainTableAfterInsert.
    if (Row.Value(QStringLiteral("INFO_SITUACAO")).toString() == QStringLiteral("Pendente")) Text = QColor(Qt::red);
}

void TF_Solicita_Alteracao_Limite_Credito::gridManutencaoCreditoDBBandedTableView1CellDblClick(ui::TObject*) {
    // Clicking the button, not calling the editor, keeps the empty-list and permission tests of
    // B_AlteraClick in force.
    B_Altera->Click();
}

// Turns the client code into the name beside it. It serves as the exit event and is also called
// directly after a search and after a client is picked, so both refresh the name.
void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit(ui::TObject*) {
    const double codigo = edtCliente->Value();
    if (codigo == 0) {
        lblCliente->SetCaption(QStringLiteral("< Todos >"));
        return;
    }
    auto q = NovaQuery();
    q->SQL.SetText(kSqlRazaoCliente);
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(codigo);
    q->Open();
    if (q->IsEmpty()) {
        Mostra(kMsgClienteNaoCadastrado);
        edtCliente->setText(QString());
        SetActiveControl(edtCliente);
        // Stops the caller as well, so code after a call to edtClienteExit runs only for 0 or a
        // registered client. The caption keeps its former text on this path.
        throw base::EAbort();
    }
    lblCliente->SetCaption(q->FieldByName("RAZAO_SOCIAL")->AsString());
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteKeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) B_ClienteSolicitaLimite->Click();
}

void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick(ui::TObject*) {
    const base::Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaClientes, 1, 2, 3, pgWordSearch);
    // A null choice leaves the filter as it was. A chosen client changes the code and the name
    // only; the list is not reopened until the user searches.
    if (codigo.isNull()) return;
    edtCliente->SetValue(codigo.toFloat());
    edtClienteExit(edtCliente);
}

// ------------------------------------------------------------------ from an order

void AbreSolicitacaoCreditoCliente(double CodigoCliente, const base::Variant& Categoria) {
    // the list only hosts the query; the editor goes with it
    auto lista = std::make_unique<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
    // Set before DadosCliente, so the category is there when the client's data is handled. The
    // list and its editor are destroyed when this function returns, so nothing may keep a pointer
    // to either.
    lista->F_Solicita_Alteracao_Limite_Credito_Detalhe->SequencialCategoriaPedido = Categoria;
    lista->F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(CodigoCliente, QStringLiteral("PD"));
}

// The order's category gives the tolerance the client's situation shows.
void AbreSolicitacaoCreditoPedido(TF_DigitacaoPedidoDetalhe& Detalhe) {
    // A missing dataset or field is tolerated: the client is then passed as 0 and the category as
    // a null Variant.
    db::TDataSet* cabecalho = Detalhe.MainTable;
    db::TField* cliente = cabecalho ? cabecalho->FindField("CODIGO_CLIENTE") : nullptr;
    db::TField* categoria = cabecalho ? cabecalho->FindField("SEQUENCIAL_CATEGORIA_PEDIDO") : nullptr;
    AbreSolicitacaoCreditoCliente(cliente ? cliente->AsFloat() : 0, categoria ? categoria->Value() : base::Variant());
}

namespace {
ui::TForm* CriaListaSolicitacao() { return ui::Application()->CreateForm<TF_Solicita_Alteracao_Limite_Credito>(); }
}  // namespace

void RegistraFormulariosSolicitacaoCredito() {
    // The form is found under this text, so RetiraFormulariosSolicitacaoCredito must use exactly
    // the same one to remove it.
    ui::RegisterFormClass(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"), &CriaListaSolicitacao);
}

void RetiraFormulariosSolicitacaoCredito() { ui::UnregisterFormClass(QStringLiteral("F_Solicita_Alteracao_Limite_Credito")); }
