#pragma once
// The layouts of the Dravena (main and Para plants), Yendrav, Praxilo and Lorvasi documents, as
// data for the engine of ImprimeC23.h, and the print routines that hand them over.
#include "module/printing/common/LayoutC23.h"
#include "platform/hostforms/PrintForms.h"

namespace printing {

// Constant data: a program that links the layouts and the module it loads each use their own
// copy, so the tables are not exported (one exported definition in each would break the
// one-definition rule).
#pragma GCC visibility push(hidden)
extern const TLayoutC23 kLayoutCertificadoSanitarioDravena;
extern const TLayoutC23 kLayoutCertificadoSanitarioDravenaPara;
extern const TLayoutC23 kLayoutGuiaTransitoYendrav;
extern const TLayoutC23 kLayoutGuiaTransitoDravena;
extern const TLayoutC23 kLayoutGuiaTransitoDravenaPara;
extern const TLayoutC23 kLayoutCertificadoSanitarioPraxilo;
extern const TLayoutC23 kLayoutGuiaTransitoLorvasi;
#pragma GCC visibility pop

void Impressao_Certificado_Sanitario_Dravena(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Dravena_Para(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Yendrav(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Dravena(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Dravena_Para(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Praxilo(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Lorvasi(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);

}  // namespace printing
