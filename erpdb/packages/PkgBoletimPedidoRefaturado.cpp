#include "erpdb/packages/PkgBoletimPedidoRefaturado.h"

#include "erpdb/packages/PackageSupport.h"

#include <algorithm>

namespace erpdb::packages {

namespace {

void quantidadeRefaturamento(ora::Session& s, std::vector<Variant>& a) {
    const Variant boletim = arg(a, 0), produto = arg(a, 1), pedido = arg(a, 2);
    a.resize(7);
    const ora::ResultSet returned = query(
        s,
        QStringLiteral("SELECT SUM(QUANTIDADE), SUM(PESO) FROM TORQA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM "
                       "WHERE ID_BOLETIM_OCORRENCIA_DEV = :B AND SEQUENCIAL_PRODUTO = :P"),
        {{"B", boletim}, {"P", produto}});
    const ora::ResultSet done = query(
        s,
        QStringLiteral("SELECT SUM(I.QUANTIDADE), SUM(I.QUANTIDADE_PESO) FROM TORQA_VEN.ITEM_PEDIDO I "
                       "WHERE I.SEQUENCIAL_PRODUTO = :P AND I.SEQUENCIAL_PEDIDO <> NVL(:PEDIDO, 0) "
                       "AND I.SEQUENCIAL_PEDIDO IN (SELECT R.SEQUENCIAL_PEDIDO FROM TORQA_VEN.BOLETIM_PEDIDO_REFATURADO R "
                       "WHERE R.ID_BOLETIM_OCORRENCIA_DEV = :B)"),
        {{"P", produto}, {"PEDIDO", pedido}, {"B", boletim}});
    const double quantity = std::max(0.0, num(returned.rows[0][0]) - num(done.rows[0][0]));
    const double weight = std::max(0.0, num(returned.rows[0][1]) - num(done.rows[0][1]));
    a[4] = Variant::FromFloat(quantity);
    a[5] = Variant::FromFloat(weight);
    a[6] = scalar(s, QStringLiteral("SELECT TORQA_VEN.PESO_BRUTO_PRODUTO(:P, :PESO, 0, :QTDE) FROM DUAL"),
                  {{"P", produto}, {"PESO", a[5]}, {"QTDE", a[4]}});
}

}  // namespace

void registerPkgBoletimPedidoRefaturado(ora::ServerRegistry& registry) {
    using ora::ParamMode;
    registry.add(QStringLiteral("TORQA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO"),
                 procedure({ParamMode::In, ParamMode::In, ParamMode::In, ParamMode::In, ParamMode::Out, ParamMode::Out,
                            ParamMode::Out},
                           quantidadeRefaturamento));
}

}  // namespace erpdb::packages
