#pragma once
// The full-page guide and certificate engine: prints one document on the host's print form
// TF_CertificadoInspecao with a layout description (LayoutPaginaInteira.h).
//
// For one document it picks the edible or inedible kind from the products of the order of the
// report query's current row (none: "Não há produtos para imprimir!" and the silent abort),
// reads the header values once, prints one item row per report-query row with page totals,
// marks the production batches (per printed row, or once for the first row), closes every
// page with the footer block, voids the item lines left empty with filler lines and prints the
// observation text in lines of fixed width at the foot of the item area.
//
// The job is the host's: the engine places texts and starts pages on RDprint1 and returns with
// the last page still open. A layout that sets the page geometry leaves it set. Every database
// or printer failure passes to the caller; batch marks already made stay (nothing is committed
// or rolled back here).
#include "module/printing/fullpage/LayoutPaginaInteira.h"
#include "platform/hostforms/PrintForms.h"

#include <QString>

namespace printing {

void ImprimePaginaInteira(hostforms::TF_CertificadoInspecao*& F_CertificadoInspecao, const TLayoutPaginaInteira& layout);

// The layout-kind query of the order of the report query's current row; `programa` other than
// 0 writes its program tag after SELECT.
QString SqlTipoProdutoPaginaInteira(int programa);

// The observation bands for a text of `comprimento` characters: the number of observation
// lines and the line after which they start (LinhaInicioObservacao).
struct TFaixaObservacao {
    int linhas = 0;
    int inicio = 0;
};
TFaixaObservacao FaixaObservacao(const TLayoutTipoProduto& tipo, int comprimento);

}  // namespace printing
