#pragma once
// A scripted card checkout client for the order screens' tests: each operation answers from
// its own queue ("OK" when the queue is empty), the payments query hands out the scripted
// JSON, every call is recorded by name, and an operation named in LancaEm throws. The
// factory installed by the fixture gives a new client per call over the same script.
#include "module/services/CartaoCheckout.h"
#include "module/services/Cielo.API.Checkout.h"

#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>

namespace pedidostest {

struct RoteiroCartao {
    std::map<QString, std::deque<QString>> Respostas;  // by operation name
    QString JsonPagamentos;
    QString LancaEm;
    QStringList Chamadas;
    int Clientes = 0;  // clients created
    int Vivos = 0;     // clients not yet freed
};

class CartaoFalso final : public services::ICartaoCheckout {
public:
    explicit CartaoFalso(std::shared_ptr<RoteiroCartao> r) : r_(std::move(r)) {
        ++r_->Clientes;
        ++r_->Vivos;
    }
    ~CartaoFalso() override { --r_->Vivos; }
    QString CriarLinkPagamento(const QString&, QString& j) override { return responde("CriarLinkPagamento", j); }
    QString ExcluirLinkPagamento(const QString&, QString& j) override { return responde("ExcluirLinkPagamento", j); }
    QString ConsultarPagamentoIDLink(const QString&, QString& j) override {
        const QString r = responde("ConsultarPagamentoIDLink", j);
        j = r_->JsonPagamentos;
        return r;
    }
    QString CancelarTransacao(const QString&, QString& j) override { return responde("CancelarTransacao", j); }
    QString getCamposJsonString(const QString& json, const QString& value) override {
        return services::TCieloCheckout::getCamposJsonString(json, value);
    }

private:
    QString responde(const char* op, QString& json) {
        const QString nome = QString::fromLatin1(op);
        r_->Chamadas << nome;
        json.clear();
        if (r_->LancaEm == nome) throw std::runtime_error("conexão recusada");
        auto& fila = r_->Respostas[nome];
        if (fila.empty()) return QStringLiteral("OK");
        const QString r = fila.front();
        fila.pop_front();
        return r;
    }
    std::shared_ptr<RoteiroCartao> r_;
};

// Installs the scripted client for its lifetime.
class FabricaCartaoFalsa {
public:
    FabricaCartaoFalsa() : roteiro(std::make_shared<RoteiroCartao>()) {
        auto r = roteiro;
        services::DefineFabricaCartaoCheckout([r] { return std::make_unique<CartaoFalso>(r); });
    }
    ~FabricaCartaoFalsa() { services::DefineFabricaCartaoCheckout({}); }
    std::shared_ptr<RoteiroCartao> roteiro;
};

}  // namespace pedidostest
