#pragma once
// What the registry dialog (TF_SEFAZ) asks of the postal-code lookup TF_CEP: Consulta of one CEP
// (cep::kEncontrado, kNaoEncontrado, kErro) and the data of the record found. The dialog gets
// its lookup from the factory below when it is created and frees it with itself; the postal-code
// screen registers itself there, tests register a stand-in. Without a registered lookup every
// Consulta answers kErro (the service cannot be reached).
#include "module/orders/list/CepRegras.h"

#include <functional>
#include <memory>

class IConsultaCEP {
public:
    virtual ~IConsultaCEP() = default;
    virtual int Consulta(const QString& pCEP) = 0;
    virtual const TDadosCEP& Dados() const = 0;
};

using FabricaConsultaCEP = std::function<std::unique_ptr<IConsultaCEP>()>;

// Registers the factory (empty: none); returns the one it replaces.
FabricaConsultaCEP DefineFabricaConsultaCEP(FabricaConsultaCEP fabrica);
// A lookup from the registered factory, or one that answers kErro.
std::unique_ptr<IConsultaCEP> NovaConsultaCEP();
