/*
 * Lists the price releases of the company chosen in the box and lets the user add, change, delete
 * and print them. The detail dialog is given this form's MainTable, so what it inserts and posts
 * there runs through the handlers here: MainTableAfterInsert fills the defaults, and
 * MainTableBeforePost checks the row, completes it or stops the post with EAbort. B_LocalizaClick
 * rebuilds the list and reopens Q_Parametros for the same company, because the price table rule of
 * the post reads that row. FormCreate has to run before the buttons are used, since it creates the
 * detail.
 */
#include "module/orders/editor/U_LiberacaoPreco.h"

#include "module/framework/U_TORQA.h"
#include "module/orders/editor/LiberacaoMensagens.h"
#include "module/orders/editor/LiberacaoRegras.h"
#include "module/orders/editor/LiberacaoSql.h"
#include "module/orders/editor/U_LiberacaoPrecoDetalhe.h"
#include "module/orders/editor/U_LiberacaoPrecoProduto.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/ui/DBGrid.h"

#include <cmath>
#include <memory>

using namespace liberacao;
using base::Variant;

TF_LiberacaoPreco::TF_LiberacaoPreco(QWidget* owner) : TF_EntryGrid5(owner, QStringLiteral("F_LiberacaoPreco")) {
    SetCaption(QStringLiteral("Liberação de Preço"));
    resize(960, 560);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(34);
    Panel1->SetBevelOuter(ui::bvNone);
    Label1 = new ui::TLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Empresa"));
    Label1->SetBounds(8, 9, 60, 16);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(Panel1, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(72, 5, 360, 22);
    DBLookupComboBox1->SetListSource(&DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));

    Panel2 = new ui::TPanel(this, QStringLiteral("Panel2"));
    Panel2->SetAlign(ui::alBottom);
    Panel2->SetHeight(34);
    Panel2->SetBevelOuter(ui::bvNone);
    SpeedButton1 = new ui::TSpeedButton(Panel2, QStringLiteral("SpeedButton1"), QStringLiteral("Planilha de Liberação"));
    SpeedButton1->SetBounds(8, 4, 180, 26);
    QFont negrito = SpeedButton1->font();
    negrito.setBold(true);
    SpeedButton1->setFont(negrito);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_MainTable);
    DBGrid1->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    // The field names are those of the query's columns, accents and spaces included, so they are
    // decoded as UTF-8 and must match the statement letter by letter.
    for (const Coluna& c : {Coluna{"Data", "Data", 73}, Coluna{"Cliente", "Cliente", 205}, Coluna{"Produto", "Produto", 247},
                            Coluna{"Preço Anterior", "Anterior", 63}, Coluna{"Preço Liberado", "Liberado", 63},
                            Coluna{"Representante", "Representante", 265}}) {
        ui::TColumn* col =
            DBGrid1->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
        col->ReadOnly = true;
    }
    Grid = DBGrid1;

    // The statement takes its filter through arg. It starts with the filter for all releases;
    // B_LocalizaClick sets the text again with the filter that applies then.
    MainTable.SQL.SetText(kSqlLiberacoes.arg(kSqlLiberacoesTodas));
    UPD_MainTable.InsertSQL.SetText(kSqlLiberacaoInsere);
    UPD_MainTable.ModifySQL.SetText(kSqlLiberacaoAltera);
    UPD_MainTable.DeleteSQL.SetText(kSqlLiberacaoExclui);
    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    Q_Empresa.DatabaseName = kDataBase;
    Q_Empresa.SQL.SetText(kSqlEmpresas);
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.DatabaseName = kDataBase;
    Q_Parametros.SQL.SetText(kSqlParametrosEmpresa);
    Q_PermissaoUsuario.Name = QStringLiteral("Q_PermissaoUsuario");
    Q_PermissaoUsuario.DatabaseName = kDataBase;
    Q_PermissaoUsuario.SQL.SetText(kSqlPermissaoUsuario);

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    // New, change, delete and the grid's double click share B_NovoClick, which tells them apart by
    // Sender.
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Exclui->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    B_Print->OnClick = [this](ui::TObject* s) { B_PrintClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { B_NovoClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { DBGrid1TitleClick(c); };
    DBLookupComboBox1->OnClick = [this](ui::TObject* s) { DBLookupComboBox1CloseUp(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    MainTable.AfterOpen = [this](db::TDataSet* d) { MainTableAfterOpen(d); };
    MainTable.AfterInsert = [this](db::TDataSet* d) { MainTableAfterInsert(d); };
    MainTable.BeforePost = [this](db::TDataSet* d) { MainTableBeforePost(d); };
    // Comes last because FormCreate opens Q_Empresa and Q_Parametros and fills the box, which
    // needs their statements, the database name and the controls set up above.
    FormCreate(this);
}

TF_LiberacaoPreco::~TF_LiberacaoPreco() { FormDestroy(this); }

// Gives 0 when no company is chosen, so the queries are bound to a number and not to null.
double TF_LiberacaoPreco::EmpresaSelecionada() const {
    const Variant k = DBLookupComboBox1->KeyValue();
    return k.isNull() ? 0 : k.toFloat();
}

// Gives a null Variant when MainTable has no such field, so callers can't tell a missing field
// from an empty one.
Variant TF_LiberacaoPreco::Campo(const char* nome) const {
    db::TField* f = MainTable.FindField(QString::fromUtf8(nome));
    return f ? f->Value() : Variant();
}

// Unlike Campo, this needs the field to exist, and MainTable has to be in insert or edit state, as
// it is in the two handlers that call it.
void TF_LiberacaoPreco::Define(const char* nome, const Variant& valor) {
    MainTable.FieldByName(QString::fromUtf8(nome))->SetValue(valor);
}

// Reads the parameters again for the company in the box; call it whenever that company changes, or
// MainTableBeforePost would judge the price table by another company's setting.
void TF_LiberacaoPreco::AbreParametros() {
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaSelecionada());
    Q_Parametros.Open();
}

// ------------------------------------------------------------------ handlers

void TF_LiberacaoPreco::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    F_LiberacaoPrecoDetalhe = new TF_LiberacaoPrecoDetalhe(this);
    Q_Empresa.Open();
    DBLookupComboBox1->RefreshList();
    // The first company is preselected so that AbreParametros below and the first opening of the
    // list have a key; with no companies the key stays unset and EmpresaSelecionada gives 0.
    if (!Q_Empresa.IsEmpty()) DBLookupComboBox1->SetKeyValue(Q_Empresa.FieldByName("CODIGO_EMPRESA")->Value());
    AbreParametros();
}

void TF_LiberacaoPreco::FormShow(ui::TObject* Sender) {
    // The base opens MainTable; the list reads it for the company of the box.
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaSelecionada());
    TF_EntryGrid5::FormShow(Sender);
    // The list has just been opened for the key set in FormCreate. The box now moves to the user's
    // current company, and the click that follows reads list and parameters again for it.
    DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
    B_Localiza->Click();
}

void TF_LiberacaoPreco::FormDestroy(ui::TObject*) {
    // Deleted while MainTable and the other members are still alive. The pointer is cleared
    // because MainTableBeforePost tests it before moving the focus.
    delete F_LiberacaoPrecoDetalhe;
    F_LiberacaoPrecoDetalhe = nullptr;
}

void TF_LiberacaoPreco::B_LocalizaClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable.Close();
    // A vLiberacaoUnica that is not null narrows the list to that one release. The text is set
    // before the parameters because they belong to it, and ID_LIBERACAO_PRECO is bound only for
    // the filter that uses it.
    MainTable.SQL.SetText(kSqlLiberacoes.arg(vLiberacaoUnica.isNull() ? kSqlLiberacoesTodas : kSqlLiberacaoUnica));
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaSelecionada());
    if (!vLiberacaoUnica.isNull())
        MainTable.ParamByName(QStringLiteral("ID_LIBERACAO_PRECO"))->SetAsFloat(vLiberacaoUnica.toFloat());
    MainTable.Open();
    AbreParametros();
}

void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(ui::TObject* Sender) { B_LocalizaClick(Sender); }

void TF_LiberacaoPreco::B_NovoClick(ui::TObject* Sender) {
    if (Sender == B_Novo) {
        F_LiberacaoPrecoDetalhe->NovoRegistro(MainTable);
    } else if (Sender == B_Altera || Sender == DBGrid1) {
        // A double click on an empty list ends here, as there is no row to change.
        if (MainTable.IsEmpty()) return;
        F_LiberacaoPrecoDetalhe->AlteraRegistro(MainTable);
    } else if (Sender == B_Exclui) {
        // The button's state decides whether a deletion may go on, so it is tested again here.
        if (B_Exclui->Enabled()) F_LiberacaoPrecoDetalhe->ExcluiRegistro(MainTable, true, 0);
    }
    // The detail may have added or removed rows, so the buttons are set again for the list as it
    // is now.
    Ativa_Desativa_Botoes();
}

void TF_LiberacaoPreco::SpeedButton1Click(ui::TObject*) {
    auto planilha = std::make_unique<TF_LiberacaoPrecoProduto>(this);
    planilha->ShowModal();
    // The dialog is released before the list is read again. The reopening shows releases saved
    // meanwhile and keeps the filter and company of the last search, since neither text nor
    // parameters are touched.
    planilha.reset();
    MainTable.Close();
    MainTable.Open();
}

void TF_LiberacaoPreco::B_PrintClick(ui::TObject* Sender) {
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_LiberacaoPreco::DBGrid1TitleClick(ui::TColumn* Column) { CliqueTitulo(Column); }

void TF_LiberacaoPreco::MainTableAfterOpen(db::TDataSet* DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    // Prices show four decimals, the same precision at which MainTableBeforePost compares them;
    // the commission shows two. FindField lets a column that the statement doesn't bring be
    // skipped.
    for (const char* campo : {"Preço Anterior", "Preço Liberado", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
        if (db::TField* f = MainTable.FindField(QString::fromUtf8(campo))) f->DisplayFormat = QStringLiteral("##,###,##0.0000");
    if (db::TField* f = MainTable.FindField(QStringLiteral("COMISSAO"))) f->DisplayFormat = QStringLiteral("##,###,##0.00");
}

// Fills a new release with its number, the company of the box, the server's date, cleared flags
// and the user. Under one billing method it also copies the header data of an earlier release.
void TF_LiberacaoPreco::MainTableAfterInsert(db::TDataSet*) {
    Define("ID_LIBERACAO_PRECO", Variant::FromFloat(ProximoSequencial(QStringLiteral("TORQA_VEN.SQ_LIBERACAO_PRECO"))));
    Define("CODIGO_EMPRESA", Variant::FromFloat(EmpresaSelecionada()));
    // The whole part of the value is the day and the fraction the time, so floor keeps the date
    // alone: 45000.75 becomes 45000.
    Define("Data", Variant::FromDate(std::floor(DataHoraServidor())));
    for (const char* campo : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"}) Define(campo, Variant::FromInt(0));
    Define("Usuário Liberação", Variant::FromText(RetornaUsuario()));
    const Variant metodo = RetornaConfigTorqa(QStringLiteral("calculo_faturamento"));
    // Any other method, or none configured, leaves the release with just the defaults above.
    if (metodo.isNull() || metodo.toString() != QLatin1String("METODO_C")) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlUltimaLiberacao);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(EmpresaSelecionada());
    q->Open();
    if (q->IsEmpty()) return;
    // Each pair is the field of MainTable and the column of the query it comes from. Product and
    // prices are not among them, so they still have to be entered for the new release.
    const std::pair<const char*, const char*> copia[] = {
        {"CODIGO_REPRESENTANTE", "CODIGO_REPRESENTANTE"},
        {"CODIGO_CLIENTE", "CODIGO_CLIENTE"},
        {"SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO"},
        {"SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"},
        {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_ENTIDADE_REPRESENTANTE"},
        {"Representante", "REPRESENTANTE"},
        {"CODIGO_ENTIDADE_CLIENTE", "CODIGO_ENTIDADE_CLIENTE"},
        {"Cliente", "CLIENTE"},
        {"Número Tabela", "NUMERO_TABELA"},
        {"Tabela Preço", "TABELA"},
        {"Condição Pagamento", "CONDICAO"},
        {"CODIGO_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGAMENTO"},
    };
    for (const auto& [destino, origem] : copia) Define(destino, q->FieldByName(QString::fromLatin1(origem))->Value());
}

// The release rules, in the order that measures a reduction from the table price the post
// stores: the price table and its price first, then the band check (a band that holds the
// reduction ends only that check), then the condition and the forecast.
void TF_LiberacaoPreco::MainTableBeforePost(db::TDataSet*) {
    // Shows the message and throws EAbort, which stops the post. The code after a call can
    // therefore rely on the rule having held.
    const auto recusa = [](const TMensagem& m, const QString& a1 = QString()) {
        Mostra(m, a1);
        throw base::EAbort();
    };
    // Typed values: a price, weight or commission below zero (or no number) stops the post.
    const std::pair<const char*, const char*> valores[] = {{"Preço Liberado", "Preço Liberado"},
                                                           {"PESO_MINIMO_LIBERACAO", "Quantidade Prevista"},
                                                           {"COMISSAO", "Comissão"},
                                                           {"PRECO_CUSTO_LIBERADO", "Preço Custo Liberado"}};
    for (const auto& [campo, nome] : valores)
        if (!ValorNaoNegativo(Campo(campo))) recusa(kMsgValorInvalido, QString::fromUtf8(nome));

    // 1, 2: active client and representative entities
    const auto entidadeAtiva = [](const Variant& codigo) {
        // The row holds the entity's code, while EntidadeAtiva wants its id, so the id is looked
        // up first. An unknown code raises an exception with its own text instead of the inactive
        // message.
        const Variant id = RetornaCampo(QStringLiteral("TORQA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                        QStringLiteral("codigo_entidade"), QString(), codigo);
        if (id.isNull())
            throw base::Exception(QStringLiteral("Entidade %1 não cadastrada.").arg(codigo.toString()));
        return EntidadeAtiva(id.toFloat()) != 0;
    };
    const Variant cliente = Campo("CODIGO_ENTIDADE_CLIENTE");
    // A null or zero code means that no client was given, and the check is skipped; the
    // representative below is treated the same way.
    if (!cliente.isNull() && cliente.toFloat() != 0 && !entidadeAtiva(cliente)) recusa(kMsgClienteInativo);
    const Variant agente = Campo("CODIGO_ENTIDADE_REPRESENTANTE");
    if (!agente.isNull() && agente.toFloat() != 0 && !entidadeAtiva(agente)) recusa(kMsgAgenteInativo);
    // 3, 4
    if (Campo("SEQUENCIAL_PRODUTO").isNull()) {
        Mostra(kMsgSemProduto);
        // The focus moves only if the detail exists and the edit can take it; the post is stopped
        // either way.
        if (F_LiberacaoPrecoDetalhe && F_LiberacaoPrecoDetalhe->DBEdit2->CanFocus()) F_LiberacaoPrecoDetalhe->DBEdit2->SetFocus();
        throw base::EAbort();
    }
    if (Campo("Preço Liberado").isNull()) {
        Mostra(kMsgSemPrecoLiberado);
        if (F_LiberacaoPrecoDetalhe && F_LiberacaoPrecoDetalhe->DBEdit4->CanFocus()) F_LiberacaoPrecoDetalhe->DBEdit4->SetFocus();
        throw base::EAbort();
    }
    // 5
    Define("LIBERADO_PRECO_FORA_ALCADA", Variant::FromInt(0));
    // 7: the price table, of the row's company when tables belong to one company
    auto tabela = NovaQuery();
    tabela->SQL.SetText(kSqlTabelaPorNumero);
    tabela->ParamByName(QStringLiteral("NUMERO_TABELA"))->SetAsString(Campo("Número Tabela").toString());
    // With no parameter row open, tables count as not tied to a company and DESCENTRALIZADA goes
    // as 0.
    const bool descentralizada = Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
                                 Q_Parametros.FieldByName("tabela_preco_descentralizada")->AsFloat() == 1;
    tabela->ParamByName(QStringLiteral("DESCENTRALIZADA"))->SetAsFloat(descentralizada ? 1 : 0);
    tabela->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
    double numero = 0;
    // Tested before the query is opened, so a table number that is empty or not numeric gets the
    // same refusal as one that finds no table.
    if (!base::TryStrToFloat(Campo("Número Tabela").toString(), numero)) recusa(kMsgTabelaNaoPermitida);
    tabela->Open();
    if (tabela->IsEmpty()) recusa(kMsgTabelaNaoPermitida);
    const QString tipoPreco = tabela->FieldByName("TIPO_PRECO")->AsString();
    // 8: the table price of a new release, or of one whose product or table changed
    db::TField* produto = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"));
    db::TField* seqTabela = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    const bool inserindo = MainTable.State() == db::TDataSetState::dsInsert;
    // An edit that leaves product and table as they were keeps the Preço Anterior already in the
    // row, so the reduction is still measured from that price.
    if (inserindo || produto->Value() != produto->OldValue() || seqTabela->Value() != seqTabela->OldValue()) {
        const bool varia = Campo("VARIACAO_UNIDADE_VENDIDA").toFloat() == 1;
        // The expected quantity counts for the price only when the release varies by sold unit;
        // otherwise 0 is passed. If no price is found, both earlier prices stay as they are.
        const std::optional<TPrecoTabela> preco =
            ConsultaPrecoTabela(seqTabela->Value(), produto->Value(), Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                varia ? Campo("PESO_MINIMO_LIBERACAO").toFloat() : 0);
        if (preco) {
            Define("Preço Anterior", Variant::FromFloat(preco->preco));
            Define("PRECO_CUSTO_ANTERIOR", Variant::FromFloat(preco->precoCusto));
        }
    }
    // 6: the band check of a reduction, measured from the price stored
    const double anterior = Campo("Preço Anterior").toFloat();
    const double liberado = Campo("Preço Liberado").toFloat();
    // Compared in whole ten-thousandths so that noise beyond the fourth decimal is no reduction:
    // 10.00004 against 10 gives 100000 on both sides and skips the check, while 10.0001 gives
    // 100001 and enters it. An equal or higher released price also skips it.
    if (std::round(anterior * 10000) > std::round(liberado * 10000)) {
        // The permission is handed over as a function, so its query runs only if VerificaFaixas
        // asks for it. A user without a permission row counts as not permitted.
        const TVerificacaoFaixa v = VerificaFaixas(LeFaixasUsuario(RetornaUsuario(), false), anterior, liberado, [this] {
            Q_PermissaoUsuario.Close();
            Q_PermissaoUsuario.ParamByName(QStringLiteral("USUARIO"))->SetAsString(RetornaUsuario());
            Q_PermissaoUsuario.Open();
            return !Q_PermissaoUsuario.IsEmpty() && Q_PermissaoUsuario.FieldByName("PERMITE_PREC_FORA_FX_LIBERACAO")->AsFloat() != 0;
        });
        if (v.resultado == TResultadoFaixa::Recusada) {
            ui::MessageDlg(v.mensagem, ui::mtWarning, ui::mbOK);
            throw base::EAbort();
        }
        // The flag was set to 0 earlier in this post, so a release brought back within the user's
        // bands loses a mark left by a former save.
        if (v.resultado == TResultadoFaixa::ForaDaAlcada) Define("LIBERADO_PRECO_FORA_ALCADA", Variant::FromInt(1));
    }
    // 9: the payment condition
    if (tipoPreco == QLatin1String("UN")) {
        // Tables of this type keep no payment condition, so one already in the row is cleared
        // without being checked. The price lookup above has used it by then.
        Define("SEQUENCIAL_CONDICAO_PAGAMENTO", Variant());
    } else if (!CondicaoAdmitida(Campo("CODIGO_CLIENTE"), seqTabela->Value(), Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"))) {
        recusa(kMsgCondicaoNaoAdmitida);
    }
    // 10: the forecast of tables that vary by sold unit
    if (Campo("VARIACAO_UNIDADE_VENDIDA").toFloat() == 1 && Campo("PESO_MINIMO_LIBERACAO").toFloat() <= 0)
        recusa(kMsgExigeQuantidadePrevista);
    // The user who saves the release is the one who released it.
    Define("Usuário Liberação", Variant::FromText(RetornaUsuario()));
    // The plain twins the update statements write.
    Define("PRECO_ANTERIOR", Campo("Preço Anterior"));
    // These copies stand at the end because the price lookup and the user assignment above may
    // still change their sources; taken earlier, they would store the values from before.
    Define("PRECO_LIBERADO", Campo("Preço Liberado"));
    Define("DATA_VENCIMENTO", Campo("Data"));
    Define("USUARIO", Campo("Usuário Liberação"));
}
