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

}  // namespace host
