#include "module/printing/PrintExports.h"

#include "module/printing/common/DocumentosAvulsos.h"
#include "module/printing/common/LayoutsC1.h"
#include "module/printing/common/LayoutsC23.h"
#include "module/printing/common/LayoutsCompactos.h"
#include "module/printing/fullpage/layouts/LayoutsPaginaInteira.h"

#include <cstring>

namespace printing {
namespace {

struct Entry {
    const char* name;
    PrintRoutine routine;
};

// The export hands over the address of the host's form variable; the routine reads the form
// through that variable.
template <class Form, void (*Routine)(Form*&)>
void call(void* hostFormVariable) {
    Routine(*static_cast<Form**>(hostFormVariable));
}

using hostforms::TF_CertificadoInspecao;
using hostforms::TF_CertificadoInspecaoAvulsa;

// One row per export whose layout is built; a constant table, so nothing runs at load.
constexpr Entry kRoutines[] = {
    {"ex_impressao_certificado_sanitario_avulso_norvaka",
     call<TF_CertificadoInspecaoAvulsa, Impressao_Certificado_Sanitario_Avulso_Norvaka>},
    {"ex_impressao_guia_transito_avulso_norvaka",
     call<TF_CertificadoInspecaoAvulsa, Impressao_Guia_Transito_Avulso_Norvaka>},
    {"ex_impressao_certificado_sanitario_qulmex",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Qulmex>},
    {"ex_impressao_guia_transito_qulmex", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Qulmex>},
    {"ex_impressao_certificado_sanitario_qulmex_dastrel",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Qulmex_Dastrel>},
    {"ex_impressao_guia_transito_qulmex_dastrel",
     call<TF_CertificadoInspecao, Impressao_Guia_Transito_Qulmex_Dastrel>},
    {"ex_impressao_certificado_sanitario_qulmex_belkuno",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Qulmex_Belkuno>},
    {"ex_ImpressaoCertificadoSanitarioQulmexOvrika",
     call<TF_CertificadoInspecao, ImpressaoCertificadoSanitarioQulmexOvrika>},
    {"ex_ImpressaoGuiaTransitoQulmexOvrika", call<TF_CertificadoInspecao, ImpressaoGuiaTransitoQulmexOvrika>},
    {"ex_impressao_certificado_sanitario_ebrazo",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Ebrazo>},
    {"ex_impressao_certificado_sanitario_wilsuna",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Wilsuna>},
    {"ex_impressao_guia_transito_gorvilo", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Gorvilo>},
    {"ex_impressao_certificado_sanitario_wumbrek",
     call<TF_CertificadoInspecao, ImpressaoCertificadoSanitarioWumbrek>},
    {"ex_ImpressaoGuiaTransitoWumbrek", call<TF_CertificadoInspecao, ImpressaoGuiaTransitoWumbrek>},
    {"ex_impressao_certificado_sanitario_xemburo",
     call<TF_CertificadoInspecao, ImpressaoCertificadoSanitarioXemburo>},
    {"ex_impressao_guia_transito_xemburo", call<TF_CertificadoInspecao, ImpressaoGuiaTransitoXemburo>},
    {"ex_impressao_certificado_sanitario_ubrancio",
     call<TF_CertificadoInspecao, ImpressaoCertificadoSanitarioUbrancio>},
    {"ex_impressao_guia_transito_ubrancio", call<TF_CertificadoInspecao, ImpressaoGuiaTransitoUbrancio>},
    {"ex_impressao_certificado_sanitario_helvorn",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Helvorn>},
    {"ex_impressao_guia_transito_helvorn", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Helvorn>},
    {"ex_ImpressaoGuiaTransitoMuxeta", call<TF_CertificadoInspecao, ImpressaoGuiaTransitoMuxeta>},
    {"ex_impressao_guia_transito_ovrika", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Ovrika>},
    {"ex_impressao_certificado_sanitario_ostrevi",
     call<TF_CertificadoInspecao, ImpressaoCertificadoSanitarioOstrevi>},
    {"ex_impressao_guia_transito_ostrevi", call<TF_CertificadoInspecao, ImpressaoGuiaTransitoOstrevi>},
    {"ex_impressao_guia_transito_muxeta_fremosta",
     call<TF_CertificadoInspecao, ImpressaoGuiaTransitoMuxetaFremosta>},
    {"ex_impressao_certificado_sanitario_tirelo",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Tirelo>},
    {"ex_impressao_certificado_sanitario_tirelonorte",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_TireloNorte>},
    {"ex_impressao_certificado_sanitario_norvaka",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Norvaka>},
    {"ex_impressao_guia_transito_tirelo", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Tirelo>},
    {"ex_impressao_guia_transito_tirelonorte", call<TF_CertificadoInspecao, Impressao_Guia_Transito_TireloNorte>},
    {"ex_impressao_guia_transito_norvakabeef", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Norvaka>},
    {"ex_impressao_certificado_sanitario_dravena",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Dravena>},
    {"ex_impressao_certificado_sanitario_dravena_para",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Dravena_Para>},
    {"ex_impressao_guia_transito_yendrav", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Yendrav>},
    {"ex_impressao_guia_transito_dravena", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Dravena>},
    {"ex_impressao_guia_transito_dravena_para", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Dravena_Para>},
    {"ex_impressao_certificado_sanitario_praxilo",
     call<TF_CertificadoInspecao, Impressao_Certificado_Sanitario_Praxilo>},
    {"ex_impressao_guia_transito_lorvasi", call<TF_CertificadoInspecao, Impressao_Guia_Transito_Lorvasi>},
};

}  // namespace

PrintRoutine FindPrintRoutine(const char* exportName) {
    if (!exportName) return nullptr;
    for (const Entry& e : kRoutines)
        if (e.name && std::strcmp(e.name, exportName) == 0) return e.routine;
    return nullptr;
}

}  // namespace printing
