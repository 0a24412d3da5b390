#include "module/orders/list/ConsultaCEP.h"

namespace {

FabricaConsultaCEP& Fabrica() {
    static FabricaConsultaCEP fabrica;
    return fabrica;
}

class TSemConsultaCEP : public IConsultaCEP {
public:
    int Consulta(const QString&) override {
        cep::Inicializa(dados_);
        return cep::kErro;
    }
    const TDadosCEP& Dados() const override { return dados_; }

private:
    TDadosCEP dados_;
};

}  // namespace

FabricaConsultaCEP DefineFabricaConsultaCEP(FabricaConsultaCEP fabrica) {
    FabricaConsultaCEP anterior = std::move(Fabrica());
    Fabrica() = std::move(fabrica);
    return anterior;
}

std::unique_ptr<IConsultaCEP> NovaConsultaCEP() {
    if (Fabrica())
        if (auto c = Fabrica()()) return c;
    return std::make_unique<TSemConsultaCEP>();
}
