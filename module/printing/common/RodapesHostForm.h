#pragma once
// The footer methods of the host form TF_CertificadoInspecao (declared in
// platform/hostforms/PrintForms.h): the lower block of the pre-printed guides and
// certificates of the compact layouts, printed on RDprint1. Every column is MargemColuna plus
// the layout's column; the billing method "METODO_C" is read anew for each decision.
//
// Deployment text: MarcaFixaHelvorn, the brand the Helvorn footers print, is the setting
// "Printing/MarcaFixaHelvorn" (base::Settings), with an obviously fake default.
#include <QString>

namespace printing {

QString MarcaFixaHelvorn();

}  // namespace printing
