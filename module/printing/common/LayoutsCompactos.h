#pragma once
// The compact layouts: one constant description per plant and document, the footers nested in
// them, and the routine each print export calls. Each routine only runs ImprimeCompacto with
// its description.
#include "module/printing/common/LayoutCompacto.h"
#include "platform/hostforms/PrintForms.h"

namespace printing {

// Nested footers, under their own names.
extern const TRodapeCompacto ImprimeRodapeCertificadoWumbrek;
extern const TRodapeCompacto ImprimeRodapeGuiaWumbrek;
extern const TRodapeCompacto ImprimeRodapeCertificadoXemburo;
extern const TRodapeCompacto ImprimeRodapeCertificadoUbrancio;
extern const TRodapeCompacto ImprimeRodapeGuiaXemburo;
extern const TRodapeCompacto ImprimeRodapeGuiaXemburoModelo1;
extern const TRodapeCompacto ImprimeRodapeGuiaUbrancio;
extern const TRodapeCompacto ImprimeRodapeCertificadoOstrevi;
extern const TRodapeCompacto ImprimeRodapeGuiaOstrevi;
extern const TRodapeCompacto ImprimeRodapeGuiaMuxetaFremosta;

extern const TLayoutCompacto kLayoutCertificadoSanitarioWumbrek;
extern const TLayoutCompacto kLayoutGuiaTransitoWumbrek;
extern const TLayoutCompacto kLayoutCertificadoSanitarioXemburo;
extern const TLayoutCompacto kLayoutGuiaTransitoXemburo;
extern const TLayoutCompacto kLayoutCertificadoSanitarioUbrancio;
extern const TLayoutCompacto kLayoutGuiaTransitoUbrancio;
extern const TLayoutCompacto kLayoutCertificadoSanitarioHelvorn;
extern const TLayoutCompacto kLayoutGuiaTransitoHelvorn;
extern const TLayoutCompacto kLayoutGuiaTransitoMuxeta;
extern const TLayoutCompacto kLayoutGuiaTransitoOvrika;
extern const TLayoutCompacto kLayoutCertificadoSanitarioOstrevi;
extern const TLayoutCompacto kLayoutGuiaTransitoOstrevi;
extern const TLayoutCompacto kLayoutGuiaTransitoMuxetaFremosta;

using hostforms::TF_CertificadoInspecao;

void ImpressaoCertificadoSanitarioWumbrek(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoGuiaTransitoWumbrek(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoCertificadoSanitarioXemburo(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoGuiaTransitoXemburo(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoCertificadoSanitarioUbrancio(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoGuiaTransitoUbrancio(TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Certificado_Sanitario_Helvorn(TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Helvorn(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoGuiaTransitoMuxeta(TF_CertificadoInspecao*& F_CertificadoInspecao);
void Impressao_Guia_Transito_Ovrika(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoCertificadoSanitarioOstrevi(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoGuiaTransitoOstrevi(TF_CertificadoInspecao*& F_CertificadoInspecao);
void ImpressaoGuiaTransitoMuxetaFremosta(TF_CertificadoInspecao*& F_CertificadoInspecao);

}  // namespace printing
