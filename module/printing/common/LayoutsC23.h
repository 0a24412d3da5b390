#pragma once
// The layouts of the Dravena (main and Para plants), Yendrav, Praxilo and Lorvasi documents, as
// data for the engine of ImprimeC23.h, and the print routines that hand them over.
#include "module/printing/common/LayoutC23.h"
#include "platform/hostforms/PrintForms.h"

namespace printing {

extern const TLayoutC23 kLayoutCertificadoSanitarioDravena;
extern const TLayoutC23 kLayoutCertificadoSanitarioDravenaPara;
extern const TLayoutC23 kLayoutGuiaTransitoYendrav;
extern const TLayoutC23 kLayoutGuiaTransitoDravena;
extern const TLayoutC23 kLayoutGuiaTransitoDravenaPara;
extern const TLayoutC23 kLayoutCertificadoSanitarioPraxilo;
extern const TLayoutC23 kLayoutGuiaTransitoLorvasi;

void Impressao_Certificado_Sanitario_Dravena(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Dravena_Para(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Yendrav(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Dravena(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Dravena_Para(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Praxilo(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Lorvasi(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);

}  // namespace printing
