#pragma once
// The individual-layout engine of the Tirelo and Norvaka certificates and guides: prints one
// document on RDprint2 of the host's print form with a layout description (LayoutC1.h).
//
// In order: the report query is prepared (kept, replaced, or replaced after the order refill)
// and checked for every column the layout reads (a missing one is refused, naming it, before
// anything prints); the sender rule's settings are checked; the parties and the date are read
// from the first record; one item row per record with the page totals and the DIVERSOS rule
// after every row, the page ends (footer, continuation mark, new page) and, for the
// per-invoice layouts, one document per invoice; the separator and the observation block; the
// final footer.
//
// The engine changes no printer setting (the host sizes RDprint2) and writes no batch mark.
// The host's memo keeps what the user typed: the observation modes work on a copy. Database
// and printer failures pass to the caller.
#include "module/printing/common/LayoutC1.h"
#include "platform/hostforms/PrintForms.h"

#include <QString>

namespace printing {

void ImprimeC1(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao, const TLayoutC1& layout);

// The special-sender rule's settings: "Printing/RemetenteEspecial" (an empty text switches the
// rule off), "Printing/CodigoEmpresaRemetente" (a whole number; 3 unless set) and
// "Printing/EmbarcadorEspecial".
struct RegraRemetenteC1 {
    QString RemetenteEspecial;
    int CodigoEmpresaRemetente = 3;
    QString EmbarcadorEspecial;
};
// Reads and checks the settings; a company code that is not a whole number is an error.
RegraRemetenteC1 LeRegraRemetente();
// The legal name of the company whose code is bound as :CODIGO_EMPRESA.
QString SqlEmpresaRemetente();

}  // namespace printing
