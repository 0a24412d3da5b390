// Closing and reopening the order, the automatic close of an order on a load list, the card
// payment link and the payment history.
#include "module/framework/U_TORQA.h"
#include "module/orders/editor/DetalheMensagens.h"
#include "module/orders/editor/DetalheSql.h"
#include "module/orders/editor/U_DigitacaoPedidoDetalhe.h"
#include "module/orders/list/U_DigitacaoPedido.h"
#include "module/services/CartaoCheckout.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

using namespace detalhe;

namespace {
QString Texto(const base::Variant& v) { return v.isNull() ? QString() : v.toString(); }
QString ChavePedido(const base::Variant& v) { return base::FormatFloat(QStringLiteral("0"), v.toFloat()); }
}  // namespace

void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(ui::TObject*) {
    const bool rede = Campo("DISTRIBUICAO_REDE").toFloat() == 1;
    if (B_FecharPedido->text() != kTxtFechar) {
        ReabrePedido();
    } else {
        if (rede && (Q_ItemDistribuicaoRede.State() == db::TDataSetState::dsEdit ||
                     Q_ItemDistribuicaoRede.State() == db::TDataSetState::dsInsert))
            Q_ItemDistribuicaoRede.Post();
        FechandoPedido = true;
        try {
            ValidaPedidoMinimo();
            ExecutaFechamento();
        } catch (...) {
            FechandoPedido = false;
            throw;
        }
        FechandoPedido = false;
        if (Campo("FECHADO").toFloat() == 1) {
            if (rede) {
                Q_BuscaSituacao.Close();
                Q_BuscaSituacao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(Campo("SEQUENCIAL_PEDIDO"));
                Q_BuscaSituacao.Open();
                const QString situacao = Q_BuscaSituacao.IsEmpty() ? QString() : Q_BuscaSituacao.FieldByName("SITUACAO_PED")->AsString();
                if (situacao == QStringLiteral("Pendente")) Mostra(kMsgDistribuicaoPendente);
                else if (situacao == QStringLiteral("Cancelado")) Mostra(kMsgDistribuicaoGerada);
            }
            // The screen closes once this command is over (not while FormClose is running).
            if (!fechandoTela_) {
                if (Modal()) SetModalResult(ui::mrOk);
                else Close();
            }
        }
        if (gbAdicionaItensBO->isVisibleTo(this)) {
            auto q = NovaQuery();
            q->SQL.SetText(kSqlBoletimPendente);
            q->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(Campo("SEQUENCIAL_PEDIDO"));
            q->ExecSQL();
        }
    }
    AtualizaQtdeNegociadaMix();
    Q_Item_PedidoAfterScroll(&Q_Item_Pedido);
    btnLiberarPrecoVenda->SetEnabled(B_FecharPedido->text() == kTxtFechar && Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull());
    atualizaSituacao();
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
}

// The card link is created before the close; when the close is then refused or fails, the
// link this attempt created goes again (kept, and said so, when a payment is recorded on it).
void TF_DigitacaoPedidoDetalhe::ExecutaFechamento() {
    linkCriadoNestaTentativa_ = false;
    GeraSuperLinkCartao();
    try {
        FechaPedido();
    } catch (...) {
        if (linkCriadoNestaTentativa_ && Campo("FECHADO").toFloat() != 1) ExcluiLinkDestaTentativa();
        throw;
    }
    linkCriadoNestaTentativa_ = false;
}

void TF_DigitacaoPedidoDetalhe::ExcluiLinkDestaTentativa() {
    linkCriadoNestaTentativa_ = false;
    const base::Variant pago = RetornaCampo(QStringLiteral("TORQA_VEN.PEDIDO"), QStringLiteral("ORDER_NUMBER_LINK"),
                                            QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), Campo("SEQUENCIAL_PEDIDO"));
    if (!pago.isNull()) {
        Mostra(kMsgLinkMantido);
        return;
    }
    ExcluiSuperLinkCartao();
}

void TF_DigitacaoPedidoDetalhe::FechaPedido() {
    struct Sempre {
        TF_DigitacaoPedidoDetalhe& d;
        ~Sempre() {
            d.exibeMensagem = false;
        }
    } sempre{*this};
    if (Q_ItemDistribuicaoRede.State() == db::TDataSetState::dsEdit) Q_ItemDistribuicaoRede.Post();
    if (CabecalhoEmEdicao()) {
        db::TQuery& t = Cabecalho();
        if (!CheckBox1->Checked() && !Campo("DATA_ENTREGA").isNull()) t.FieldByName("DATA_ENTREGA")->Clear();
        GravaCabecalho();
        if (tabRemessaContaOrdem->TabVisible() && Campo("CODIGO_CLIENTE_REMESSA").toFloat() <= 0) {
            Mostra(kMsgClienteRemessa);
            throw base::EAbort();
        }
        if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) {
            AbreItens();
            if (Q_Item_Pedido.IsEmpty()) {
                Mostra(kMsgSemItens);
                throw base::EAbort();
            }
        }
        const TF_DigitacaoPedido* lista = Lista();
        const bool mix = lista && lista->vExibirQtdeNegociadaMixProduto;
        if (mix) {
            edtQuantidadePrevistaExit(edtQuantidadePrevista);
            if (Campo("QUANTIDADE_PREVISTA").toFloat() > Q_Item_Pedido.FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat()) {
                Mostra(kMsgPrevistaNaoAtingida);
                throw base::EAbort();
            }
        }
        auto q = NovaQuery();
        q->SQL.SetText(kSqlFechaPedido);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(Campo("SEQUENCIAL_PEDIDO"));
        q->ExecSQL();
        if (mix)
            t.FieldByName("QUANTIDADE_PREVISTA")
                ->SetAsFloat(PrevisaoFechamento(Q_Item_Pedido.FieldByName("TOTAL_QUANTIDADE_ITEM")->AsFloat()));
        GravaCabecalho();
        t.FieldByName("FECHADO")->SetAsFloat(1);
        btnCalcular->SetEnabled(false);
        B_FecharPedido->SetCaption(kTxtReabrir);
    }
    AtualizaPrecoMinimoItens();
}

void TF_DigitacaoPedidoDetalhe::ReabrePedido() {
    if (CabecalhoEmEdicao()) {
        db::TQuery& t = Cabecalho();
        const base::Variant pedido = Campo("SEQUENCIAL_PEDIDO");
        const QString numero = Texto(Campo("NUMERO_PEDIDO"));
        {
            auto q = NovaQuery();
            q->SQL.SetText(kSqlPermiteReabrir);
            q->Open();
            if (q->IsEmpty() || q->FieldByName("PERMITE_REABRIR_PEDIDO")->AsFloat() != 1) {
                Mostra(kMsgSemPermissaoReabrir);
                throw base::EAbort();
            }
        }
        Q_EspecieCobranca.Close();
        Q_EspecieCobranca.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(Campo("ID_ESPECIE_COBRANCA"));
        Q_EspecieCobranca.Open();
        if (!Q_EspecieCobranca.IsEmpty() && Q_EspecieCobranca.FieldByName("TIPO")->AsString() == QStringLiteral("CT") &&
            !Texto(Campo("CARTAO_SITUACAO")).isEmpty()) {
            Mostra(kMsgCartaoPreAutorizado);
            throw base::EAbort();
        }
        {
            auto q = NovaQuery();
            q->SQL.SetText(kSqlOrdemTransferencia);
            q->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(pedido);
            q->Open();
            if (!q->IsEmpty()) {
                Mostra(kMsgPedidoTransferido, numero);
                throw base::EAbort();
            }
        }
        if (!gbAdicionaItensBO->isVisibleTo(this)) {
            auto q = NovaQuery();
            q->SQL.SetText(kSqlRomaneioLacrado);
            q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedido);
            q->Open();
            if (!q->IsEmpty() && !q->FieldByName("PLACA_VEICULO")->AsString().isEmpty() &&
                !q->FieldByName("NUMERO_LACRE")->AsString().isEmpty()) {
                Mostra(kMsgRomaneioLacrado, numero);
                throw base::EAbort();
            }
        }
        auto bloco = NovaQuery();
        if (PossuiPedidosDistribuicao()) {
            bloco->SQL.SetText(kSqlReabrePedidoDistribuido);
            bloco->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedido);
            bloco->ExecSQL();
            t.FieldByName("FECHADO")->SetAsFloat(0);
        } else {
            bloco->SQL.SetText(kSqlReabrePedido);
            bloco->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetValue(pedido);
            bloco->ExecSQL();
            t.FieldByName("FECHADO")->SetAsFloat(0);
            if (Campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull()) {
                HabilitaControles(this, true);
                ReaplicaDireitos();
            } else {
                HabilitaControles(pnlDataEntrega, true);
            }
            auto revalida = NovaQuery();
            revalida->SQL.SetText(kSqlRevalidaPedido);
            revalida->ParamByName(QStringLiteral("PEDIDO"))->SetValue(pedido);
            revalida->ExecSQL();
            PoeEmEdicao();
        }
        btnCalcular->SetEnabled(false);
    }
    B_FecharPedido->SetCaption(kTxtFechar);
    exibeMensagem = true;
}

void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico() {
    if (gbAdicionaItensBO->isVisibleTo(this) || fecharAutomatico_) return;
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    // Only the order this screen shows: after a new order was abandoned the list's cursor may
    // sit on another one.
    const base::Variant pedido = Campo("SEQUENCIAL_PEDIDO");
    if (pedido.isNull() || pedidoDaTela_.isNull() || pedido.toFloat() != pedidoDaTela_.toFloat()) return;
    auto q = NovaQuery();
    q->SQL.SetText(kSqlFechadoERomaneio);
    q->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(pedido);
    q->Open();
    if (q->IsEmpty()) return;  // never saved
    if (q->FieldByName("fechado")->AsFloat() == 1) return;
    if (q->FieldByName("sequencial_romaneio")->AsFloat() <= 0 || B_FecharPedido->text() != kTxtFechar) return;
    PoeEmEdicao();
    fecharAutomatico_ = true;
    struct Volta {
        bool& f;
        ~Volta() { f = false; }
    } volta{fecharAutomatico_};
    B_FecharPedido->Click();
}

bool TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {
    if (CabecalhoEmEdicao()) GravaCabecalho();
    Q_EspecieCobranca.Close();
    Q_EspecieCobranca.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(Campo("ID_ESPECIE_COBRANCA"));
    Q_EspecieCobranca.Open();
    if (Q_EspecieCobranca.IsEmpty() || Q_EspecieCobranca.FieldByName("TIPO")->AsString() != QStringLiteral("CT") ||
        Q_EspecieCobranca.FieldByName("TIPO_INTEGRACAO_API")->AsFloat() != 1)
        return false;
    // An order keeps one link: a link left by an earlier attempt (a payment was recorded on
    // it) is not doubled.
    const base::Variant link = RetornaCampo(QStringLiteral("TORQA_VEN.PEDIDO"), QStringLiteral("ID_LINK"),
                                            QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), Campo("SEQUENCIAL_PEDIDO"));
    if (!Texto(link).isEmpty()) return false;
    try {
        std::unique_ptr<services::ICartaoCheckout> cliente = services::NovoCartaoCheckout();
        QString json;
        const QString r = cliente->CriarLinkPagamento(ChavePedido(Campo("SEQUENCIAL_PEDIDO")), json);
        if (r != QStringLiteral("OK")) throw base::Exception(r);
    } catch (const base::Exception& e) {
        throw base::Exception(kTxtErroCielo.arg(e.Message()));
    } catch (const std::exception& e) {
        throw base::Exception(kTxtErroCielo.arg(QString::fromUtf8(e.what())));
    }
    linkCriadoNestaTentativa_ = true;
    return true;
}

bool TF_DigitacaoPedidoDetalhe::ExcluiSuperLinkCartao() {
    Q_EspecieCobranca.Close();
    Q_EspecieCobranca.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->SetValue(Campo("ID_ESPECIE_COBRANCA"));
    Q_EspecieCobranca.Open();
    if (Q_EspecieCobranca.IsEmpty() || Q_EspecieCobranca.FieldByName("TIPO")->AsString() != QStringLiteral("CT"))
        return false;
    const base::Variant pago = RetornaCampo(QStringLiteral("TORQA_VEN.PEDIDO"), QStringLiteral("ORDER_NUMBER_LINK"),
                                            QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), Campo("SEQUENCIAL_PEDIDO"));
    if (!Texto(pago).isEmpty()) throw base::Exception(kMsgCartaoPreAutorizado.texto);
    if (Q_EspecieCobranca.FieldByName("TIPO_INTEGRACAO_API")->AsFloat() != 1) return false;
    try {
        std::unique_ptr<services::ICartaoCheckout> cliente = services::NovoCartaoCheckout();
        QString json;
        const QString r = cliente->ExcluirLinkPagamento(ChavePedido(Campo("SEQUENCIAL_PEDIDO")), json);
        if (r != QStringLiteral("OK")) throw base::Exception(r);
    } catch (const base::Exception& e) {
        throw base::Exception(kTxtErroCielo.arg(e.Message()));
    } catch (const std::exception& e) {
        throw base::Exception(kTxtErroCielo.arg(QString::fromUtf8(e.what())));
    }
    return true;
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick(ui::TObject*) {
    if (AbreHistoricoTransacaoPagamento) AbreHistoricoTransacaoPagamento(*this, Campo("SEQUENCIAL_PEDIDO").toFloat());
}
