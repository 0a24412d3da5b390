#pragma once
// The query texts with which the trip-monitoring export reads a load list (TORQA_VEN.ROMANEIO)
// and what it carries: the company's settings, the trip, its delivery points, the invoices of
// one delivery point and the items of one invoice. Oracle SELECT statements with named
// parameters; their result column names are the names the export works with.
//
// "The load list and its transshipment loads" is the load list :sequencial_romaneio when it
// has no transshipment (POSSUI_ROMANEIO_TRANSBORDO 0), with every load list whose master is it
// and whose TRANSBORDO_CARGA is 1. Only issued invoices (SITUACAO "I") count.
//
// The texts live from load to unload; their storage goes when the module unloads.
#include <QString>

namespace services {

// :codigo_empresa. The company's monitoring settings.
extern const QString SqlParametrosMonitoramento;
// :sequencial_romaneio. The trip: load list, company, region, driver, weighing, settings.
extern const QString SqlViagemMonitoramento;
// :sequencial_romaneio. The delivery points, by delivery place or customer, by loading order.
extern const QString SqlEntregasMonitoramento;
// :sequencial_romaneio, :sequencial_local_entrega (0 for none), :codigo_cliente. The issued
// invoices of one delivery point.
extern const QString SqlNotasMonitoramento;
// :SEQUENCIAL_NOTA_SAIDA. The items of one invoice with their boxes' dates and weights.
extern const QString SqlItensMonitoramento;

}  // namespace services
