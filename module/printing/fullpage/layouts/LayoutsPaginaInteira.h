#pragma once
// The full-page layouts: one constant description per plant and document, and the routine its
// print export calls. Each routine only runs ImprimePaginaInteira with its description.
#include "module/printing/fullpage/LayoutPaginaInteira.h"
#include "platform/hostforms/PrintForms.h"

namespace printing {

// Constant data: a program that links the layouts and the module it loads each use their own
// copy, so the tables are not exported (one exported definition in each would break the
// one-definition rule).
#pragma GCC visibility push(hidden)
extern const TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmex;
extern const TLayoutPaginaInteira kLayoutGuiaTransitoQulmex;
extern const TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmexDastrel;
extern const TLayoutPaginaInteira kLayoutGuiaTransitoQulmexDastrel;
extern const TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmexBelkuno;
extern const TLayoutPaginaInteira kLayoutCertificadoSanitarioQulmexOvrika;
extern const TLayoutPaginaInteira kLayoutGuiaTransitoQulmexOvrika;
extern const TLayoutPaginaInteira kLayoutCertificadoSanitarioEbrazo;
extern const TLayoutPaginaInteira kLayoutCertificadoSanitarioWilsuna;
extern const TLayoutPaginaInteira kLayoutGuiaTransitoGorvilo;
#pragma GCC visibility pop

void Impressao_Certificado_Sanitario_Qulmex(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Qulmex(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Qulmex_Dastrel(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Qulmex_Dastrel(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Qulmex_Belkuno(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoCertificadoSanitarioQulmexOvrika(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoGuiaTransitoQulmexOvrika(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Ebrazo(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Wilsuna(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Gorvilo(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao);

}  // namespace printing
