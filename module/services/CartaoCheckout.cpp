#include "module/services/CartaoCheckout.h"

#include "module/services/Cielo.API.Checkout.h"

namespace services {
namespace {

class CartaoIndisponivel final : public ICartaoCheckout {
public:
    QString CriarLinkPagamento(const QString&, QString& r) override { return falha(r); }
    QString ExcluirLinkPagamento(const QString&, QString& r) override { return falha(r); }
    QString ConsultarPagamentoIDLink(const QString&, QString& r) override { return falha(r); }
    QString CancelarTransacao(const QString&, QString& r) override { return falha(r); }
    QString getCamposJsonString(const QString&, const QString&) override { return QString(); }

private:
    static QString falha(QString& retorno) {
        retorno.clear();
        return QString::fromUtf8(kCartaoIndisponivel);
    }
};

class CartaoCielo final : public ICartaoCheckout {
public:
    QString CriarLinkPagamento(const QString& p, QString& r) override { return cliente_.CriarLinkPagamento(p, r); }
    QString ExcluirLinkPagamento(const QString& p, QString& r) override { return cliente_.ExcluirLinkPagamento(p, r); }
    QString ConsultarPagamentoIDLink(const QString& p, QString& r) override {
        return cliente_.ConsultarPagamentoIDLink(p, r);
    }
    QString CancelarTransacao(const QString& p, QString& r) override { return cliente_.CancelarTransacao(p, r); }
    QString getCamposJsonString(const QString& json, const QString& value) override {
        return TCieloCheckout::getCamposJsonString(json, value);
    }

private:
    TCieloCheckout cliente_;
};

FabricaCartaoCheckout& Fabrica() {
    static FabricaCartaoCheckout fabrica;
    return fabrica;
}

}  // namespace

std::unique_ptr<ICartaoCheckout> NovoCartaoCheckout() {
    if (Fabrica()) {
        if (auto cliente = Fabrica()()) return cliente;
    }
    return std::make_unique<CartaoIndisponivel>();
}

void DefineFabricaCartaoCheckout(FabricaCartaoCheckout fabrica) { Fabrica() = std::move(fabrica); }

void UsaCieloCheckout() {
    DefineFabricaCartaoCheckout([] { return std::make_unique<CartaoCielo>(); });
}

}  // namespace services
