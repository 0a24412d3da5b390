#pragma once
// The engine of the Dravena, Yendrav, Praxilo and Lorvasi documents: prints one document on
// the printer of its layout description (LayoutC23.h), after making that printer's settings.
//
// In order: the report query is checked for every column the layout reads (a missing one is
// refused, naming it, before anything prints); the parties and the date from the first record
// (the billing date through ConsultaDataFaturamento where the layout asks for it); the item
// rows with page ends and the DIVERSOS rule after every row; the closing line of asterisks; the
// observation; the final footer.
//
// The host's memo keeps what the user typed on every path: the guides fold the order's
// certificate observation into a copy. Database and printer failures pass to the caller.
#include "module/printing/common/LayoutC23.h"
#include "platform/base/DateTime.h"
#include "platform/hostforms/PrintForms.h"

#include <QString>

#include <optional>

namespace printing {

void ImprimeC23(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao, const TLayoutC23& layout);

// The billing date of a company, bound as :CODIGO_EMPRESA.
QString SqlDataFaturamento();
// The billing date of the company: `Respondeu` when the query answered a row; `Data` when that
// row holds a date. A database failure is no answer; other failures pass on.
struct RespostaFaturamento {
    bool Respondeu = false;
    std::optional<base::TDateTime> Data;
};
RespostaFaturamento ConsultaDataFaturamento(int64_t codigoEmpresa);

}  // namespace printing
