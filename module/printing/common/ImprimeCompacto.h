#pragma once
// The compact guide and certificate engine: prints one document on RDprint1 of the host's print
// form TF_CertificadoInspecao with a layout description (LayoutCompacto.h).
//
// In order: the report query is checked for every column the layout reads (a missing one is
// refused, naming it, before anything is marked or printed); the edible check of the layouts
// that have one ("Não há produtos para imprimir!" and the silent abort when the invoices hold no
// product); the document values of the first row; the batch marks of the document, once, when
// the query has rows; one item row per report row with the page totals, the document-state
// fields and the DIVERSOS rule after every row; the page ends (footer, continuation mark, new
// page); the observation block; the filler lines; the final footer.
//
// The job is the host's: the engine places texts and starts pages and returns with the last
// page open. It changes no printer setting and never writes a host control. Every database or
// printer failure passes to the caller; batch marks already made stay.
#include "module/printing/common/LayoutCompacto.h"
#include "platform/hostforms/PrintForms.h"

#include <QString>

namespace printing {

void ImprimeCompacto(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao, const TLayoutCompacto& layout);

// The footer choice of the Muxeta and Helvorn guides, made at every footer from
// Q_Verifica_Imprime_Dados: the seal-block footer when IMPRIME_DADOS_CERTIFICADO is 1 and
// SOMA_FRETE_NOTA is 0, the guide's full footer otherwise.
void RodapeEscolhidoGuiaMuxeta(hostforms::TF_CertificadoInspecao& form);
void RodapeEscolhidoGuiaHelvorn(hostforms::TF_CertificadoInspecao& form);
void RodapeCertificadoHelvorn(hostforms::TF_CertificadoInspecao& form);
void RodapeLacreOvrika(hostforms::TF_CertificadoInspecao& form);

}  // namespace printing
