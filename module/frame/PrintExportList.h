#pragma once
// The module's 38 print entry points, one X(name) each, as the host calls them. Exports.cpp
// defines a C function per name; each passes the address of the host's form variable to the
// print routine registered under the same name (module/printing/PrintExports.h).
#define M51730_PRINT_EXPORTS(X)                                 \
    X(ex_impressao_certificado_sanitario_avulso_norvaka)        \
    X(ex_impressao_certificado_sanitario_tirelo)                \
    X(ex_impressao_certificado_sanitario_tirelonorte)           \
    X(ex_impressao_certificado_sanitario_norvaka)               \
    X(ex_impressao_certificado_sanitario_wumbrek)               \
    X(ex_impressao_certificado_sanitario_qulmex)                \
    X(ex_impressao_certificado_sanitario_qulmex_dastrel)        \
    X(ex_impressao_certificado_sanitario_qulmex_belkuno)        \
    X(ex_ImpressaoCertificadoSanitarioQulmexOvrika)             \
    X(ex_impressao_certificado_sanitario_dravena)               \
    X(ex_impressao_certificado_sanitario_dravena_para)          \
    X(ex_impressao_certificado_sanitario_praxilo)               \
    X(ex_impressao_certificado_sanitario_ebrazo)                \
    X(ex_impressao_certificado_sanitario_ostrevi)               \
    X(ex_impressao_certificado_sanitario_wilsuna)               \
    X(ex_impressao_certificado_sanitario_helvorn)               \
    X(ex_impressao_certificado_sanitario_xemburo)               \
    X(ex_impressao_certificado_sanitario_ubrancio)              \
    X(ex_impressao_guia_transito_avulso_norvaka)                \
    X(ex_impressao_guia_transito_tirelo)                        \
    X(ex_impressao_guia_transito_tirelonorte)                   \
    X(ex_impressao_guia_transito_gorvilo)                       \
    X(ex_impressao_guia_transito_norvakabeef)                   \
    X(ex_ImpressaoGuiaTransitoWumbrek)                          \
    X(ex_impressao_guia_transito_lorvasi)                       \
    X(ex_impressao_guia_transito_qulmex)                        \
    X(ex_impressao_guia_transito_qulmex_dastrel)                \
    X(ex_ImpressaoGuiaTransitoQulmexOvrika)                     \
    X(ex_impressao_guia_transito_yendrav)                       \
    X(ex_impressao_guia_transito_dravena)                       \
    X(ex_impressao_guia_transito_dravena_para)                  \
    X(ex_ImpressaoGuiaTransitoMuxeta)                           \
    X(ex_impressao_guia_transito_muxeta_fremosta)               \
    X(ex_impressao_guia_transito_ovrika)                        \
    X(ex_impressao_guia_transito_ostrevi)                       \
    X(ex_impressao_guia_transito_helvorn)                       \
    X(ex_impressao_guia_transito_xemburo)                       \
    X(ex_impressao_guia_transito_ubrancio)
