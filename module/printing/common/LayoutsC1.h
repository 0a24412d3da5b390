#pragma once
// The six individual layouts of the Tirelo (and TireloNorte) and Norvaka plants, as data for
// the engine of ImprimeC1.h, and the print routines that hand them over.
#include "module/printing/common/LayoutC1.h"
#include "platform/hostforms/PrintForms.h"

namespace printing {

extern const TLayoutC1 kLayoutCertificadoSanitarioTirelo;
extern const TLayoutC1 kLayoutCertificadoSanitarioTireloNorte;
extern const TLayoutC1 kLayoutCertificadoSanitarioNorvaka;
extern const TLayoutC1 kLayoutGuiaTransitoTirelo;
extern const TLayoutC1 kLayoutGuiaTransitoTireloNorte;
extern const TLayoutC1 kLayoutGuiaTransitoNorvaka;

void Impressao_Certificado_Sanitario_Tirelo(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_TireloNorte(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Norvaka(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Tirelo(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_TireloNorte(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Norvaka(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);

}  // namespace printing
