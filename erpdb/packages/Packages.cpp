#include "erpdb/packages/Packages.h"

#include "erpdb/packages/PkgBoletimPedidoRefaturado.h"
#include "erpdb/packages/PkgCliente.h"
#include "erpdb/packages/PkgCondicaoDesconto.h"
#include "erpdb/packages/PkgDisponibilidadeProduto.h"
#include "erpdb/packages/PkgEspecieCobranca.h"
#include "erpdb/packages/PkgFinanceiro.h"
#include "erpdb/packages/PkgItemPedido.h"
#include "erpdb/packages/PkgNotaSaida.h"
#include "erpdb/packages/PkgPedido.h"
#include "erpdb/packages/PkgSaldoEstoque.h"
#include "erpdb/packages/PkgTabelaPreco.h"
#include "erpdb/packages/SchemaFunctions.h"
#include "erpdb/packages/PkgErro.h"
#include "erpdb/packages/PkgInconsistenciaContabil.h"
#include "erpdb/packages/PkgRpl.h"
#include "erpdb/packages/PkgTorqa.h"
#include "erpdb/packages/SetNlsParameters.h"

#include <mutex>

namespace erpdb {

void registerPackages() {
    static std::once_flag once;
    std::call_once(once, [] {
        ora::ServerRegistry& r = ora::ServerRegistry::global();
        packages::registerPkgTorqa(r);
        packages::registerSetNlsParameters(r);
        packages::registerPkgErro(r);
        packages::registerPkgInconsistenciaContabil(r);
        packages::registerPkgRpl(r);
        packages::registerPkgBoletimPedidoRefaturado(r);
        packages::registerPkgCliente(r);
        packages::registerPkgCondicaoDesconto(r);
        packages::registerPkgDisponibilidadeProduto(r);
        packages::registerPkgEspecieCobranca(r);
        packages::registerPkgFinanceiro(r);
        packages::registerPkgItemPedido(r);
        packages::registerPkgNotaSaida(r);
        packages::registerPkgPedido(r);
        packages::registerPkgSaldoEstoque(r);
        packages::registerPkgTabelaPreco(r);
        packages::registerSchemaFunctions(r);
    });
}

}  // namespace erpdb
