#include "host/printforms/HostPrintForms.h"

#include <cstring>

namespace host {

namespace {

struct PageSize {
    const char* exportName;
    int lines;
    int columns;
};

// The pre-printed forms of these compact layouts are larger than RDprint1's design page (44
// lines of 136 columns): their footers reach further down (the Ostrevi footers to line 51, the
// Xemburo guide's second model to line 49) or further right (texts of the normal pitch near
// column 134, the Ostrevi observation to column 156, the Helvorn certificate's kind of package
// at column 137 and its year at 150 and its separator of 89 asterisks of the normal pitch, the Ovrika year at 143). The routines change no printer
// setting, so the host sizes the page before it calls them.
constexpr PageSize kPageSizes[] = {
    {"ex_impressao_certificado_sanitario_xemburo", 44, 138},
    {"ex_impressao_guia_transito_xemburo", 50, 138},
    {"ex_impressao_guia_transito_ubrancio", 44, 138},
    {"ex_impressao_certificado_sanitario_helvorn", 44, 168},
    {"ex_impressao_guia_transito_helvorn", 44, 142},
    {"ex_ImpressaoGuiaTransitoMuxeta", 44, 142},
    {"ex_impressao_guia_transito_ovrika", 44, 148},
    {"ex_impressao_certificado_sanitario_ostrevi", 52, 160},
    {"ex_impressao_guia_transito_ostrevi", 52, 160},
    // The full-page forms of the Qulmex and Ebrazo plants: their footers reach line 53
    // and texts of the normal pitch start near column 154.
    {"ex_impressao_certificado_sanitario_qulmex", 56, 172},
    {"ex_impressao_guia_transito_qulmex", 56, 172},
    {"ex_impressao_certificado_sanitario_qulmex_dastrel", 56, 172},
    {"ex_impressao_guia_transito_qulmex_dastrel", 56, 172},
    {"ex_impressao_certificado_sanitario_qulmex_belkuno", 56, 172},
    {"ex_ImpressaoCertificadoSanitarioQulmexOvrika", 56, 172},
    {"ex_ImpressaoGuiaTransitoQulmexOvrika", 56, 172},
    {"ex_impressao_certificado_sanitario_ebrazo", 56, 172},
};

// The individual layouts print on RDprint2 up to column 128 (Tirelo, Norvaka, with the item
// cells of the loose documents at 17 cpi) or 132 (Dravena, Yendrav, Lorvasi); RDprint2's design
// page is 92 columns at 10 cpi, so the host opens it at 17 cpi with 136 columns for them.
struct PitchedPage {
    const char* exportName;
    int lines;
    int columns;
    print::TTamanhoFonte pitch;
};

constexpr PitchedPage kRDprint2Pages[] = {
    {"ex_impressao_certificado_sanitario_tirelo", 50, 136, print::S17cpp},
    {"ex_impressao_certificado_sanitario_tirelonorte", 50, 136, print::S17cpp},
    {"ex_impressao_certificado_sanitario_norvaka", 50, 136, print::S17cpp},
    {"ex_impressao_guia_transito_tirelo", 50, 136, print::S17cpp},
    {"ex_impressao_guia_transito_tirelonorte", 50, 136, print::S17cpp},
    {"ex_impressao_guia_transito_norvakabeef", 50, 136, print::S17cpp},
    // These set their pitch (and the Lorvasi guide its lines) themselves; they print to
    // column 132.
    {"ex_impressao_certificado_sanitario_dravena_para", 50, 136, print::S17cpp},
    {"ex_impressao_guia_transito_yendrav", 50, 136, print::S17cpp},
    {"ex_impressao_guia_transito_dravena", 50, 136, print::S17cpp},
    {"ex_impressao_guia_transito_dravena_para", 50, 136, print::S17cpp},
    {"ex_impressao_guia_transito_lorvasi", 68, 136, print::S17cpp},
};

}  // namespace

void SizeRDprint1ForExport(hostforms::TF_CertificadoInspecao& form, const QString& exportName) {
    const QByteArray name = exportName.toLatin1();
    for (const PageSize& s : kPageSizes) {
        if (std::strcmp(s.exportName, name.constData()) != 0) continue;
        form.RDprint1->TamanhoQteLinhas = s.lines;
        form.RDprint1->TamanhoQteColunas = s.columns;
        return;
    }
}

void SizeRDprint2ForExport(hostforms::TF_CertificadoInspecao& form, const QString& exportName) {
    const QByteArray name = exportName.toLatin1();
    for (const PitchedPage& s : kRDprint2Pages) {
        if (std::strcmp(s.exportName, name.constData()) != 0) continue;
        form.RDprint2->TamanhoQteLinhas = s.lines;
        form.RDprint2->TamanhoQteColunas = s.columns;
        form.RDprint2->FonteTamanhoPadrao = s.pitch;
        return;
    }
}

}  // namespace host
