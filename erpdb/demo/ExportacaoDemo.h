#pragma once
// Demo rows for the item editor's export tab: an indirect export in the second plant (company 2,
// so that the first plant's orders stay as the earlier steps made them).
//
//   category "Exportação Indireta"          SUB_OPERACAO "EXP", VENDA_EXPORTACAO_INDIRETA 1,
//                                            allowed to the representatives of the template's
//                                            category
//   order "Demonstração exportação indireta" open (FECHADO 0, SITUACAO "E"), a copy of the first
//                                            open order of company 1 with an item by kilograms
//                                            (header only), with one item: that item's product,
//                                            1000 kg, shipped manually ("B")
//   supplier "Frigorífico Boa Esperança Ltda"
//   entry invoices 45101, 45102, 45103       of that supplier (with their electronic invoices,
//                                            kind "NFE", series 1), each with one item of the
//                                            product's material: 600 kg with operation nature
//                                            1501, 800 kg with 2501 (bought for export), 500 kg
//                                            with 1102 (an ordinary purchase, not referable)
//
// Fixed values, no random source. Written only when the template order exists. Keys are taken
// after the other steps' rows; tests find these rows by their texts and numbers.
namespace ora {
class Session;
}

namespace erpdb::demo {

struct ExportacaoDemoSummary {
    int orders = 0;
    int categories = 0;
};

ExportacaoDemoSummary createExportacaoDemo(ora::Session& session);

}  // namespace erpdb::demo
