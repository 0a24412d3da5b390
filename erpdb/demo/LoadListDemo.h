#pragma once
// Demo rows for the load-list screens, in the second plant (company 2) so that the first
// plant's lists and load lists stay as the earlier steps made them. Every order is a copy
// (header and items, new keys) of the first approved order of company 1 that is on no load
// list, typed by VENDAS, told apart by its OBSERVACAO_PEDIDO; the load lists by their OBSERVACOES:
//
//   "Demonstração romaneio: candidato por região"   two orders of the template's region, no team
//   "Demonstração romaneio: candidato por equipe"   two orders of the demo's first sales team
//   "Demonstração romaneio: marchant"               two orders whose representative is the
//                                                    customer himself, on a pass-on commission
//                                                    ("Repasse (marchant)", COMPOSICAO 'R')
//   "Demonstração romaneio: com lotes"              two orders on the open load list of the same
//                                                    text, every item with a lot
//   "Demonstração romaneio: roteirizado"            two orders on the open load list of the same
//                                                    text, sent to the route planner ('E')
//   "Demonstração romaneio: cliente inadimplente"   one order (a copy of another customer's
//                                                    approved order, when there is one) of a
//                                                    customer with an overdue
//                                                    receivable of company 2 (the company checks
//                                                    overdue customers on load lists; the
//                                                    receivable's species, 'CO', is inactive)
//
// Fixed values, no random source. Written only when the template order exists.
namespace ora {
class Session;
}

namespace erpdb::demo {

struct LoadListDemoSummary {
    int orders = 0;
    int loadLists = 0;
};

LoadListDemoSummary createLoadListDemo(ora::Session& session);

}  // namespace erpdb::demo
