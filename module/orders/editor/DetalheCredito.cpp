// The order detail's credit: the client's credit figures (Q_Cliente, Q_Credito_Cliente), the
// refresh of the replicated credit history, the three limit checks the item checks and the
// header validation ask, the "Situação do Cliente " group and its two buttons.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/CreditoRegras.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/Application.h"

#include <QThread>

#include <cmath>

using namespace detalhe;

// An optional hook that is empty unless someone assigns it. B_SolicitaCreditoClick tests it first,
// so an empty hook ends the click quietly after the permission check.
std::function<void(TF_DigitacaoPedidoDetalhe&)> TF_DigitacaoPedidoDetalhe::AbreSolicitacaoCredito;
// The wait between refresh attempts, replaceable because it is a shared function object. The
// default blocks the calling thread for the given milliseconds.
std::function<void(int)> TF_DigitacaoPedidoDetalhe::EsperaAtualizacaoCredito = [](int ms) { QThread::msleep(ms); };

namespace {

// Set on the fields and not on the controls, so it reaches the captions through DisplayText. The
// zeros in the pattern keep two decimals even for a zero amount.
constexpr const char* kFormatoValor = "#,###,###,##0.00";

// Null reads as an empty string, so callers can compare or trim a field without testing for null
// first.
QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }

// A credit figure shown in the group: the control and the column it shows.
struct TFigura {
    // A pointer to member, so that one constant table serves any instance of the form, whose
    // controls are created later.
    ui::TDBText* TF_DigitacaoPedidoDetalhe::*controle;
    const char* coluna;
};
// Q_Credito_ClienteAfterOpen walks this table after an opening. The client's set (C) and the head
// office's set (R) mostly read the same columns; the order limit differs, and the debit exists in
// the R set alone. Both credit statements, plain and replicated, have to return the columns named
// here.
const TFigura kFiguras[] = {
    {&TF_DigitacaoPedidoDetalhe::dbLimitePedidoC, "VALOR_LIMITE_PEDIDO"},
    {&TF_DigitacaoPedidoDetalhe::dbLimiteCreditoC, "VALOR_CREDITO_TOTAL"},
    {&TF_DigitacaoPedidoDetalhe::dbTolLimiteCreditoC, "VALOR_TOLERANCIA_CTG"},
    {&TF_DigitacaoPedidoDetalhe::dbSaldoC, "VALOR_DISPONIVEL_EXIBICAO"},
    {&TF_DigitacaoPedidoDetalhe::dbPedPendenteC, "VALOR_DEBITO_PED_EXIBICAO"},
    {&TF_DigitacaoPedidoDetalhe::dbLimitePedidoR, "VALOR_LIMITE_PEDIDO_REDE"},
    {&TF_DigitacaoPedidoDetalhe::dbLimiteCreditoR, "VALOR_CREDITO_TOTAL"},
    {&TF_DigitacaoPedidoDetalhe::dbTolLimiteCreditoR, "VALOR_TOLERANCIA_CTG"},
    {&TF_DigitacaoPedidoDetalhe::dbDebitoR, "VALOR_DEBITO_FINANCEIRO"},
    {&TF_DigitacaoPedidoDetalhe::dbSaldoR, "VALOR_DISPONIVEL_EXIBICAO"},
    {&TF_DigitacaoPedidoDetalhe::dbPedPendenteR, "VALOR_DEBITO_PED_EXIBICAO"},
    {&TF_DigitacaoPedidoDetalhe::dbObsAtualizacaoLimiteCredito, "OBSERVACAO_ATUALIZACAO"},
    {&TF_DigitacaoPedidoDetalhe::dbVencimentos, "VENCIMENTOS"},
};

// The limits could not be read: the caller refuses the value with this error.
class ELimitesIndisponiveis : public base::Exception {
public:
    using base::Exception::Exception;
};
// Being noreturn, it lets the callers go on after the call, or end a handler with it, without a
// dummy return value. The detail is placed inside the fixed message text.
[[noreturn]] void RecusaLimites(const QString& detalhe) {
    throw ELimitesIndisponiveis(kMsgLimitesIndisponiveis.texto.arg(detalhe));
}

}  // namespace

// ------------------------------------------------------------------ controls and events

void TF_DigitacaoPedidoDetalhe::CriaControlesCredito() {
    // the group's figures: the client's own set and the head office's set share the places
    gbSituacaoCliente->SetHeight(168);
    // Created before the captions and figures, which take it as their parent.
    pnlSituacao = new ui::TPanel(gbSituacaoCliente, QStringLiteral("pnlSituacao"));
    pnlSituacao->SetBounds(4, 16, 256, 116);
    pnlSituacao->SetBevelOuter(ui::bvNone);
    // An existing label is moved into the panel as the caption of row 0, which is why both row 0
    // entries below carry no caption.
    Label20->setParent(pnlSituacao);
    Label20->SetBounds(4, 0, 120, 16);
    Label20->show();
    // One entry for each figure. The C and R controls of a row get the same bounds, and
    // ExibeLimitesCliente later shows one set and hides the other.
    const struct {
        ui::TDBText* TF_DigitacaoPedidoDetalhe::*controle;
        const char* nome;
        const char* legenda;
        // The row number, at 18 pixels a row: row 3, the debit, lands at top 54.
        int linha;
    } linhas[] = {
        {&TF_DigitacaoPedidoDetalhe::dbLimitePedidoC, "dbLimitePedidoC", nullptr, 0},
        {&TF_DigitacaoPedidoDetalhe::dbLimitePedidoR, "dbLimitePedidoR", nullptr, 0},
        {&TF_DigitacaoPedidoDetalhe::dbLimiteCreditoC, "dbLimiteCreditoC", "Limite Crédito", 1},
        {&TF_DigitacaoPedidoDetalhe::dbLimiteCreditoR, "dbLimiteCreditoR", nullptr, 1},
        {&TF_DigitacaoPedidoDetalhe::dbTolLimiteCreditoC, "dbTolLimiteCreditoC", "Tolerância", 2},
        {&TF_DigitacaoPedidoDetalhe::dbTolLimiteCreditoR, "dbTolLimiteCreditoR", nullptr, 2},
        {&TF_DigitacaoPedidoDetalhe::dbDebitoR, "dbDebitoR", "Débito", 3},
        {&TF_DigitacaoPedidoDetalhe::dbPedPendenteC, "dbPedPendenteC", "Pedidos Pendentes", 4},
        {&TF_DigitacaoPedidoDetalhe::dbPedPendenteR, "dbPedPendenteR", nullptr, 4},
        {&TF_DigitacaoPedidoDetalhe::dbSaldoC, "dbSaldoC", "Saldo", 5},
        {&TF_DigitacaoPedidoDetalhe::dbSaldoR, "dbSaldoR", nullptr, 5},
    };
    // The caption is created once for a row, by the entry that carries the text. Its name is "lb_"
    // plus the figure's name, and ExibeLimitesCliente looks up "lb_dbDebitoR" by that name, so
    // renaming the figure would break the lookup.
    for (const auto& l : linhas) {
        if (l.legenda) {
            auto* r = new ui::TLabel(pnlSituacao, QStringLiteral("lb_") + QString::fromLatin1(l.nome),
                                     QString::fromUtf8(l.legenda));
            r->SetBounds(4, l.linha * 18, 120, 16);
        }
        // the figures are filled from Q_Credito_Cliente after every opening (not bound to the header)
        auto* t = new ui::TDBText(pnlSituacao, QString::fromLatin1(l.nome));
        t->SetBounds(130, l.linha * 18, 120, 16);
        t->SetAlignment(ui::taRightJustify);
        // Stores the new control in the form's own member, which is how the other methods and
        // kFiguras reach it.
        this->*(l.controle) = t;
    }
    dbObsAtualizacaoLimiteCredito = new ui::TDBText(pnlSituacao, QStringLiteral("dbObsAtualizacaoLimiteCredito"));
    dbObsAtualizacaoLimiteCredito->SetBounds(4, 96, 250, 16);
    // Stays hidden until an opening in the replicated regime shows it.
    dbObsAtualizacaoLimiteCredito->Hide();
    pnlVencimentos = new ui::TPanel(gbSituacaoCliente, QStringLiteral("pnlVencimentos"));
    pnlVencimentos->SetBounds(4, 132, 256, 35);
    pnlVencimentos->SetBevelOuter(ui::bvNone);
    dbVencimentos = new ui::TDBText(pnlVencimentos, QStringLiteral("dbVencimentos"));
    dbVencimentos->SetBounds(4, 0, 250, 16);
    // AjustaPainelCredito later moves the tops of the two buttons; their left positions and sizes
    // remain as set here.
    B_SolicitaCredito->SetBounds(8, 140, 120, 22);
    btnAtualizaLimiteCredito->SetBounds(134, 140, 90, 22);
    btnAtualizaLimiteCredito->SetHint(QStringLiteral("Atualizar Situação do Cliente"));
    btnAtualizaLimiteCredito->Hide();
    pnlLogoAnaliseCredito = new ui::TPanel(gbSituacaoCliente, QStringLiteral("pnlLogoAnaliseCredito"));
    pnlLogoAnaliseCredito->SetBounds(4, 110, 256, 24);
    pnlLogoAnaliseCredito->Hide();

    // Q_CreditoCliente and Q_CreditoClienteRPL serve here as holders of the two statements.
    // AbreCreditoCliente copies the text of one of them into Q_Credito_Cliente, the query that is
    // really opened, so the text given to that one below is just a starting value.
    Q_CreditoCliente.SQL.SetText(kSqlCreditoCliente);
    Q_CreditoClienteRPL.SQL.SetText(kSqlCreditoClienteRPL);
    Q_Credito_Cliente.SQL.SetText(kSqlCreditoCliente);
    Q_LogoAnaliseCredito.SQL.SetText(kSqlLogoAnaliseCredito);
    Q_Pedidos_Dia.SQL.SetText(kSqlPedidosDia);
    prcAtualizaHistCreditoCliente.SQL.SetText(kSqlAtualizaHistCredito);
    // The figures are filled by this event, so whoever opens the query refreshes the group without
    // a further call.
    Q_Credito_Cliente.AfterOpen = [this](db::TDataSet* d) { Q_Credito_ClienteAfterOpen(d); };
    btnAtualizaLimiteCredito->OnClick = [this](ui::TObject* s) { btnAtualizaLimiteCreditoClick(s); };
    B_SolicitaCredito->OnClick = [this](ui::TObject* s) { B_SolicitaCreditoClick(s); };
}

// Builds the delivery and discounts controls as well as the credit group. It has to run once for a
// form: a second call would create the panels again under the same names.
void TF_DigitacaoPedidoDetalhe::LigaEventosCredito() {
    CriaControlesCredito();
    CriaControlesEntrega();
    CriaControlesDescontos();
}

// ------------------------------------------------------------------ credit figures

void TF_DigitacaoPedidoDetalhe::AbreCreditoCliente() {
    // Lays out the group first, so the positions are right even when no client is found below.
    AjustaPainelCredito();
    // Both queries are closed before the lookup. If the client is not found, the credit query
    // stays closed and no limit check can read the previous client's figures.
    Q_Credito_Cliente.Close();
    Q_Cliente.Close();
    // The order holds the entity and the company; the client code used for the credit comes from
    // the row found here.
    Q_Cliente.ParamByName(QStringLiteral("CODIGO_ENTIDADE"))->SetValue(Campo("CODIGO_ENTIDADE_CLIENTE"));
    Q_Cliente.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(Campo("CODIGO_EMPRESA"));
    Q_Cliente.Open();
    // Leaves Q_Credito_Cliente closed. LeLimites and UltrapassouLimiteCredito take that as a
    // client without credit and refuse the value.
    if (Q_Cliente.IsEmpty()) return;
    // A lambda because the opening is needed on the normal path and on the failure path. It binds
    // the parameters itself, since it must run after the SQL text has been chosen.
    const auto abre = [this] {
        Q_Credito_Cliente.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(Q_Cliente.FieldByName("CODIGO_CLIENTE")->Value());
        // Looked up with FindParam because a statement may lack this parameter; the others are
        // required.
        if (db::TParam* p = Q_Credito_Cliente.Params().FindParam(QStringLiteral("sequencial_pedido")))
            p->SetAsFloat(Campo("SEQUENCIAL_PEDIDO").toFloat());
        // A missing delivery date is passed on as null and not converted to a date.
        const base::Variant entrega = Campo("DATA_ENTREGA");
        if (entrega.isNull()) Q_Credito_Cliente.ParamByName(QStringLiteral("data_entrega"))->SetValue(base::Variant());
        else Q_Credito_Cliente.ParamByName(QStringLiteral("data_entrega"))->SetAsDateTime(entrega.toDate());
        Q_Credito_Cliente.ParamByName(QStringLiteral("sequencial_condicao_pagamento"))->SetValue(Campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        Q_Credito_Cliente.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(Campo("CODIGO_EMPRESA"));
        Q_Credito_Cliente.ParamByName(QStringLiteral("sequencial_categoria_pedido"))->SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
        Q_Credito_Cliente.Open();
    };
    try {
        // A null setting counts as not replicated, so the plain statement is used.
        const bool replicado = !vUtilizaLimiteCreditoRpl.isNull() && vUtilizaLimiteCreditoRpl.toFloat() == 1;
        if (!replicado) {
            Q_Credito_Cliente.SQL.SetText(Q_CreditoCliente.SQL.Text());
        } else {
            Q_Credito_Cliente.SQL.SetText(Q_CreditoClienteRPL.SQL.Text());
            // The history is refreshed once and then left alone until
            // btnAtualizaLimiteCreditoClick clears the flag. Without this test each limit check
            // that reopens the figures could run the procedure again.
            if (!vExecutouAtualizacaoLimiteCredCliente && !Texto(Campo("CODIGO_ENTIDADE_CLIENTE")).trimmed().isEmpty())
                AtualizaHistoricoCredito();
            // Also set when all three attempts failed, because AtualizaHistoricoCredito returns
            // normally then. An exception that escapes it skips this line, so the next opening
            // tries again.
            vExecutouAtualizacaoLimiteCredCliente = true;
        }
    } catch (...) {
        // A refresh that was broken off still leaves the figures open with the history as it
        // stands, and the caller then gets the original exception.
        abre();
        throw;
    }
    abre();
}

// Up to three attempts, 1000 ms apart after a failure, stopping at the first that refreshed
// the history. Each attempt commits only a transaction it started itself: inside a caller's
// transaction (an item being saved) its work joins that transaction and commits nothing.
void TF_DigitacaoPedidoDetalhe::AtualizaHistoricoCredito() {
    // Needs Q_Cliente open on a row, which AbreCreditoCliente has made sure of before calling.
    const base::Variant cliente = Q_Cliente.FieldByName("CODIGO_CLIENTE")->Value();
    // An attempt that runs but reports no refresh is followed by the next one at once; the wait
    // belongs to exceptions. Three exceptions in a row therefore cost 3 x 1000 = 3000 ms of
    // waiting.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        try {
            // Declared inside the try, so the scope has already ended when a handler runs and the
            // wait does not hold a transaction begun by this attempt.
            db::TransactionScope escopo(*prcAtualizaHistCreditoCliente.Database());
            prcAtualizaHistCreditoCliente.ParamByName(QStringLiteral("P_CODIGO_CLIENTE"))->SetValue(cliente);
            db::TParam* atualizou = prcAtualizaHistCreditoCliente.ParamByName(QStringLiteral("P_ATUALIZOU"));
            // Sent as 0 and read back, so a procedure that leaves the parameter alone counts as
            // not having refreshed.
            atualizou->ParamType = db::TParamType::ptInputOutput;
            atualizou->SetAsFloat(0);
            prcAtualizaHistCreditoCliente.ParamByName(QStringLiteral("P_EMPRESA_LOCAL"))->SetValue(Campo("CODIGO_EMPRESA"));
            prcAtualizaHistCreditoCliente.ExecSQL();
            const bool ok = prcAtualizaHistCreditoCliente.ParamByName(QStringLiteral("P_ATUALIZOU"))->Value().toFloat() == 1;
            // Commits whatever the answer was; the answer just decides whether another attempt
            // follows.
            escopo.Commit();
            if (ok) return;
        } catch (const base::EAbort&) {
            // A cancellation is passed on and not retried. This handler has to stand before the
            // general one, which would otherwise swallow it.
            throw;
        } catch (const std::exception&) {
            // Other errors end here. After the third one the method returns normally and the
            // caller opens the figures with the existing history.
            if (EsperaAtualizacaoCredito) EsperaAtualizacaoCredito(1000);
        }
    }
}

// Runs inside Q_Credito_Cliente.Open. It copies the row into the captions, sets the colours, then
// decides between the analysis logo and the request buttons.
void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen(db::TDataSet*) {
    db::TQuery& q = Q_Credito_Cliente;
    // The formats come before the captions, because the captions take DisplayText. FindField
    // tolerates a column that the statement does not return.
    for (const char* c : {"valor_limite_pedido_rede", "valor_limite_pedido", "valor_debito_total", "valor_credito_total",
                          "valor_disponivel", "valor_disponivel_exibicao", "valor_debito_financeiro",
                          "valor_tolerancia_ctg", "valor_debito_pedidos_pendentes", "VALOR_DEBITO_PED_EXIBICAO"})
        if (db::TField* f = q.FindField(c)) f->DisplayFormat = QString::fromLatin1(kFormatoValor);
    const bool linha = !q.IsEmpty();
    // With no row the captions are emptied, so the figures of the client shown before do not
    // remain.
    for (const TFigura& f : kFiguras) (this->*(f.controle))->SetCaption(linha ? q.FieldByName(f.coluna)->DisplayText() : QString());
    // Zero, or no row at all, turns the remark red; another value leaves it black.
    const double situacao = linha ? q.FieldByName("situacao_atualizacao")->AsFloat() : 0;
    dbObsAtualizacaoLimiteCredito->SetFontColor(situacao != 0 ? ui::clBlack : ui::clRed);
    // The colour follows valor_disponivel, the amount the credit check uses, while the caption
    // shows VALOR_DISPONIVEL_EXIBICAO. Zero counts as no balance: 0 is red, 0.01 is navy.
    const bool semSaldo = !linha || q.FieldByName("valor_disponivel")->AsFloat() <= 0;
    dbSaldoC->SetFontColor(semSaldo ? ui::clRed : ui::clNavy);
    dbSaldoR->SetFontColor(semSaldo ? ui::clRed : ui::clNavy);
    // Under this form of analysis the logo panel takes the place of the remark and both buttons,
    // and the user's permission is not read.
    if (linha && q.FieldByName("forma_analise_credito")->AsFloat() == 2) {
        pnlLogoAnaliseCredito->Show();
        dbObsAtualizacaoLimiteCredito->Hide();
        btnAtualizaLimiteCredito->Hide();
        B_SolicitaCredito->Hide();
        Q_LogoAnaliseCredito.Close();
        Q_LogoAnaliseCredito.ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetValue(q.FieldByName("codigo_cliente")->Value());
        Q_LogoAnaliseCredito.Open();
        return;
    }
    pnlLogoAnaliseCredito->Hide();
    Q_LogoAnaliseCredito.Close();
    // Both controls are created hidden, so outside the replicated regime they are not brought up
    // here.
    if (!vUtilizaLimiteCreditoRpl.isNull() && vUtilizaLimiteCreditoRpl.toFloat() == 1) {
        dbObsAtualizacaoLimiteCredito->Show();
        btnAtualizaLimiteCredito->Show();
    }
    Q_ValidaBotaoSolicitaCredito.Close();
    Q_ValidaBotaoSolicitaCredito.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(RetornaEmpresa());
    Q_ValidaBotaoSolicitaCredito.Open();
    // No row means no permission, and both flags become false without reading a field.
    const bool temPermissao = !Q_ValidaBotaoSolicitaCredito.IsEmpty();
    ativarCredito_ = temPermissao && Q_ValidaBotaoSolicitaCredito.FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO")->AsFloat() == 1;
    solicitarCredito_ = temPermissao && Q_ValidaBotaoSolicitaCredito.FieldByName("SOLICITAR_CREDITO")->AsFloat() == 1;
    // The two flags act separately: with the control active but no right to request, the button is
    // visible and disabled.
    B_SolicitaCredito->SetVisible(ativarCredito_);
    B_SolicitaCredito->SetEnabled(solicitarCredito_);
}

// Chooses which of the two overlapping sets is seen. The head office's set needs a client row with
// CGC_MATRIZ filled and IGNORAR_LIMITE_CREDITO_MATRIZ other than 1; with no client open, the
// client's own set is shown.
void TF_DigitacaoPedidoDetalhe::ExibeLimitesCliente() {
    const bool aberto = Q_Cliente.Active() && !Q_Cliente.IsEmpty();
    const bool rede = aberto && !Q_Cliente.FieldByName("CGC_MATRIZ")->IsNull() &&
                      Q_Cliente.FieldByName("IGNORAR_LIMITE_CREDITO_MATRIZ")->AsFloat() != 1;
    for (ui::TDBText* t : {dbLimitePedidoR, dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR, dbSaldoR, dbPedPendenteR})
        t->SetVisible(rede);
    // This caption belongs to a row that the client's own set does not have, so it has to
    // disappear together with its figure.
    if (auto* debito = pnlSituacao->findChild<ui::TLabel*>(QStringLiteral("lb_dbDebitoR"))) debito->SetVisible(rede);
    for (ui::TDBText* t : {dbLimiteCreditoC, dbTolLimiteCreditoC, dbSaldoC, dbLimitePedidoC, dbPedPendenteC})
        t->SetVisible(!rede);
    if (rede) {
        // A chain client may be distributed unless the order was itself derived from another
        // order.
        ckbDistribuicaoRede->SetEnabled(Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull());
    } else {
        // Unchecked before it is disabled, because ckbDistribuicaoRedeClick ignores a disabled box
        // and the header and the page would then not follow.
        ckbDistribuicaoRede->SetChecked(false);
        ckbDistribuicaoRede->SetEnabled(false);
    }
}

// Stacks the group from top to bottom, each position resting on the one before. With the payment
// panel hidden and the button visible, the figures end at 16 + 116 = 132, the buttons sit at 140
// and the group is 168 + 35 = 203 high.
void TF_DigitacaoPedidoDetalhe::AjustaPainelCredito() {
    // The due dates panel reserves room for the button: without it the height is 35 - 22 = 13.
    pnlVencimentos->SetHeight(B_SolicitaCredito->Visible() ? 35 : 35 - B_SolicitaCredito->Height());
    pnlSituacao->SetHeight(116);
    // the card payment's situation below the figures, the due dates and the buttons below both
    const int abaixoSituacao = pnlSituacao->Top() + pnlSituacao->Height();
    pnlSituacaoPagamento->SetTop(abaixoSituacao);
    const int vencimentos =
        abaixoSituacao + (pnlSituacaoPagamento->Visible() ? pnlSituacaoPagamento->Height() : 0);
    pnlVencimentos->SetTop(vencimentos);
    B_SolicitaCredito->SetTop(vencimentos + 8);
    btnAtualizaLimiteCredito->SetTop(vencimentos + 8);
    gbSituacaoCliente->SetHeight(168 + (pnlSituacaoPagamento->Visible() ? pnlSituacaoPagamento->Height() : 0) +
                                 (pnlVencimentos->Visible() ? pnlVencimentos->Height() : 0));
    // Placed last, because it depends on the group height just computed.
    gbConsultaSefaz->SetTop(gbSituacaoCliente->Top() + gbSituacaoCliente->Height());
}

// ------------------------------------------------------------------ limits

TF_DigitacaoPedidoDetalhe::TLimitesCliente TF_DigitacaoPedidoDetalhe::LeLimites() {
    try {
        // Figures already open are reused; the client is looked up again only when the query is
        // closed.
        if (!Q_Credito_Cliente.Active()) AbreCreditoCliente();
        // Missing credit is an error and not a limit of zero, so a caller cannot mistake it for a
        // real figure.
        if (!Q_Credito_Cliente.Active() || Q_Credito_Cliente.IsEmpty()) RecusaLimites(kTxtClienteSemCredito);
        TLimitesCliente l;
        l.limitePedido = Q_Credito_Cliente.FieldByName("valor_limite_pedido")->AsFloat();
        l.limitePedidoRede = Q_Credito_Cliente.FieldByName("valor_limite_pedido_rede")->AsFloat();
        return l;
    } catch (const ELimitesIndisponiveis&) {
        // Thrown by RecusaLimites above. Without this handler the next ones would put the message
        // text around itself a second time.
        throw;
    } catch (const base::EAbort&) {
        // A cancellation stays silent and is not turned into a message about limits.
        throw;
    } catch (const base::Exception& e) {
        RecusaLimites(e.Message());
    } catch (const std::exception& e) {
        RecusaLimites(QString::fromUtf8(e.what()));
    }
}

// Gathers the available credit, the client's block and the category's block, optionally stores the
// available credit in the item, and leaves the decision to UltrapassaCredito. An order with the
// species "CT" is answered at once: no figures are read and nothing is stored in the item.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(double ValorPendente, bool GravaDisponivel) {
    if (Texto(Campo("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT")) return false;
    TEntradaCredito e;
    e.valorPendente = ValorPendente;
    try {
        // With the setting explicitly at 0 the figures are reopened on each check, so the latest
        // values decide. A null setting also uses the plain statement but keeps figures that are
        // already open.
        const bool plano = !vUtilizaLimiteCreditoRpl.isNull() && vUtilizaLimiteCreditoRpl.toFloat() == 0;
        if (!Q_Credito_Cliente.Active() || plano) AbreCreditoCliente();
        if (!Q_Credito_Cliente.Active() || Q_Credito_Cliente.IsEmpty()) RecusaLimites(kTxtClienteSemCredito);
        e.disponivel = Q_Credito_Cliente.FieldByName("valor_disponivel")->AsFloat();
        e.clienteBloqueado = Q_Credito_Cliente.FieldByName("bloqueio_limite_cliente")->AsFloat() == 1;
        auto q = NovaQuery();
        q->SQL.SetText(kSqlCategoriaBloqueioLimite);
        q->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
        q->Open();
        // A category that is not found does not block.
        e.categoriaBloqueia = !q->IsEmpty() && q->FieldByName("BLOQUEIO_POR_LIMITE")->AsFloat() == 1;
    } catch (const ELimitesIndisponiveis&) {
        throw;
    } catch (const base::EAbort&) {
        throw;
    } catch (const base::Exception& ex) {
        RecusaLimites(ex.Message());
    }
    // Reached only once the figures were read, so a failed reading leaves the item as it was. The
    // value is stored before the decision and therefore also when the limit is exceeded; posting
    // is left to the caller.
    if (GravaDisponivel) {
        // An item already being edited or inserted keeps its state.
        if (Q_Item_Pedido.State() != db::TDataSetState::dsEdit && Q_Item_Pedido.State() != db::TDataSetState::dsInsert)
            Q_Item_Pedido.Edit();
        Q_Item_Pedido.FieldByName("LIMITE_CREDITO_CLIENTE")->SetAsFloat(e.disponivel);
    }
    return UltrapassaCredito(e);
}

// Compares the limits with the order's total and the pending value, which are passed separately.
// It shares the "CT" exemption of the credit check, and LeLimites throws when the limits cannot be
// read.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double ValorPendente) {
    if (Texto(Campo("TIPO_ESPECIE_COBRANCA")) == QStringLiteral("CT")) return false;
    const TLimitesCliente l = LeLimites();
    return UltrapassaLimitePedido(false, l.limitePedido, l.limitePedidoRede, Campo("VALOR_TOTAL").toFloat(), ValorPendente);
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente) {
    // Comes first because it guarantees an open credit row, from which the client code is taken
    // below. This check has no "CT" exemption.
    const TLimitesCliente l = LeLimites();
    Q_Pedidos_Dia.Close();
    // the client of the credit figures just read (the one Q_Cliente found)
    Q_Pedidos_Dia.ParamByName(QStringLiteral("P_CODIGO_CLIENTE"))->SetValue(Q_Credito_Cliente.FieldByName("CODIGO_CLIENTE")->Value());
    Q_Pedidos_Dia.ParamByName(QStringLiteral("P_SEQUENCIAL_PEDIDO"))->SetValue(Campo("SEQUENCIAL_PEDIDO"));
    const base::Variant emissao = Campo("DATA_EMISSAO");
    if (emissao.isNull()) Q_Pedidos_Dia.ParamByName(QStringLiteral("P_DATA_EMISSAO"))->SetValue(base::Variant());
    else Q_Pedidos_Dia.ParamByName(QStringLiteral("P_DATA_EMISSAO"))->SetAsDate(std::floor(emissao.toDate()));
    Q_Pedidos_Dia.ParamByName(QStringLiteral("LIMITE_REDE"))->SetAsFloat(l.limitePedidoRede);
    Q_Pedidos_Dia.Open();
    const double totalDia = Q_Pedidos_Dia.FieldByName("VALOR_TOTAL")->AsFloat();
    // The day's total, this order's total and the pending value go in as three figures; the rule
    // does the adding.
    return UltrapassaLimiteDia(l.limitePedido, l.limitePedidoRede, totalDia, Campo("VALOR_TOTAL").toFloat(), valorPendente);
}

// ------------------------------------------------------------------ the group's buttons

void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(ui::TObject*) {
    if (ui::Application()->MessageBox(kTxtSincronizarCredito, kCapAtencaoCredito, ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES)
        return;
    if (Texto(Campo("CODIGO_CLIENTE")).trimmed().isEmpty()) {
        ui::Application()->MessageBox(kTxtInformeClienteSituacao, kCapAdvertenciaCredito, ui::MB_OK | ui::MB_ICONWARNING);
        // The field may be unable to take the focus, in which case the panel that holds the client
        // receives it.
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        else Panel_AgenteCliente->SetFocus();
        return;
    }
    // Asked only after an earlier refresh. Yes clears the flag, so in the replicated regime
    // AbreCreditoCliente runs the procedure again; No just reopens the figures.
    if (vExecutouAtualizacaoLimiteCredCliente &&
        ui::Application()->MessageBox(kTxtAtualizarNovamente, kCapAtencaoCredito, ui::MB_YESNO | ui::MB_ICONWARNING) == ui::IDYES)
        vExecutouAtualizacaoLimiteCredCliente = false;
    AbreCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick(ui::TObject*) {
    if (Campo("CODIGO_ENTIDADE_CLIENTE").isNull()) {
        Mostra(kMsgSelecioneClienteCredito);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        // The message has already been shown, so the silent exception simply stops the action.
        throw base::EAbort();
    }
    // the user's right is read now, whatever the button's state says
    auto q = NovaQuery();
    q->SQL.SetText(kSqlValidaBotaoSolicitaCredito);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(RetornaEmpresa());
    q->Open();
    // A missing row is treated like a refusal.
    if (q->IsEmpty() || q->FieldByName("SOLICITAR_CREDITO")->AsFloat() != 1) {
        Mostra(kMsgSemPermissaoCredito);
        throw base::EAbort();
    }
    if (AbreSolicitacaoCredito) AbreSolicitacaoCredito(*this);
}
