#pragma once
// The rules every guide and certificate layout shares: the document type, the marking of the
// production batches with the document that carried them, the edible check that stops a
// print with nothing to print, and the configuration reads behind the billing-method
// variants. The DIVERSOS rule and the line-break clean-up are methods of the host forms
// (platform/hostforms/PrintForms.h), defined in this unit's source.
#include "platform/base/Variant.h"
#include "platform/hostforms/PrintForms.h"

#include <QString>

namespace printing {

using hostforms::TF_CertificadoInspecao;
using hostforms::TF_CertificadoInspecaoAvulsa;

// The billing method "METODO_C" is configured (an empty or null value is not).
bool MetodoC();

// "G" when the radio group "Documentos" is on "Guia de Trânsito" (item 0), else "C".
QString TipoDocumento(const TF_CertificadoInspecao& form);

// A program marker written as a comment into the marking block ("/*PRG# 6111*/"); 0 writes none.
struct MarcadorPrograma {
    int select = 0;  // in the block's select line
    int update = 0;  // in its UPDATE line
};

// Marks every batch of the orders of key 0 of TORQA.CLAUSULA_IN produced under the SIF of its
// order's company with the document type and number. The last document printed wins; nothing
// is committed here.
void MarcaLotesDocumento(TF_CertificadoInspecao& form, const QString& tipoDocumento, int numeroDocumento,
                         MarcadorPrograma marcador = {});
// The same for the batches of one product of one order.
void MarcaLotesItem(TF_CertificadoInspecao& form, int64_t sequencialPedido, int64_t sequencialProduto,
                    const QString& tipoDocumento, int numeroDocumento, MarcadorPrograma marcador = {});
// The block MarcaLotesDocumento / MarcaLotesItem run (kept apart for the statement corpus).
QString BlocoMarcaLotes(bool porItem, MarcadorPrograma marcador);

// Edible check: over the invoices of the whole document (orders of key 0; `marcador` is the
// layout's program number in the select line, 0 for none) or over the invoices of the order
// of the report query's current row. Returns COMESTIVEL of the first row (1 edible). With no
// row: shows "Não há produtos para imprimir!" (error, OK) and raises base::EAbort.
enum class EscopoComestivel { Documento, PedidoAtual };
int VerificaComestivel(TF_CertificadoInspecao& form, EscopoComestivel escopo, int marcador = 0);
QString SqlComestivel(EscopoComestivel escopo, int marcador);

}  // namespace printing
