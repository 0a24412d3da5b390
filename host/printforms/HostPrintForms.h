#pragma once
// erp-host's side of the print forms: it prepares a form for the orders the user chose, the
// way the print screen does before it calls a print export. The forms themselves (the members
// the module reads) are the shared contract in platform/hostforms/PrintForms.h.
//
// Preparing a form:
//   - key 0 of TORQA.CLAUSULA_IN holds the chosen orders (the print routines and the queries
//     below read it);
//   - TF_CertificadoInspecao: Q_Empresa on the company of the first order, Q_Pedidos with the
//     orders (all selected in DBGrid2), Q_Verifica_Imprime_Dados, Q_SIF and the report query
//     open; the document-state fields set for a new document (DIVERSOS undecided, the first
//     row's consignee and destination as the first and as the document's ones, the document's
//     totals, the row count, document number = the first order's load list, else the first
//     order);
//   - TF_CertificadoInspecaoAvulsa: the orders' items typed into torqa_ven.temp_certificado_avulsa
//     (product, weight, packages, kind of package) and the edits filled from the first order,
//     its client, load list, invoices and company, as a user would type them.
// Control values given afterwards (erp-host print --set) override what was filled here.
//
// The session is the one of the database "Data_Base". Orders that do not exist are refused
// with "Pedido N não encontrado." before anything is written.
#include "platform/hostforms/PrintForms.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace host {

void PrepareCertificadoInspecao(hostforms::TF_CertificadoInspecao& form, const std::vector<int64_t>& orders);
// Once the user has typed the form's values: a consignee or destination typed into
// edit_consignatario / edit_destino (trimmed, not empty) becomes the document's own
// (ConsignatarioDocumento / DestinoDocumento), as the compact layouts record it.
void TakeTypedDocumentValues(hostforms::TF_CertificadoInspecao& form);
void PrepareCertificadoInspecaoAvulsa(hostforms::TF_CertificadoInspecaoAvulsa& form, const std::vector<int64_t>& orders);

// The report statement the host gives Q_Relatorio: one row per product of each order of key 0,
// from the orders' invoices, with every column the layouts read.
QString ReportStatement();

// The page of RDprint1 for the export about to print, where its pre-printed form is larger
// than the design page (a constant table; other exports keep the design page).
void SizeRDprint1ForExport(hostforms::TF_CertificadoInspecao& form, const QString& exportName);

// The page and pitch of RDprint2 for the export about to print, where its layout needs more
// than the design page (a constant table; other exports keep the design settings).
void SizeRDprint2ForExport(hostforms::TF_CertificadoInspecao& form, const QString& exportName);

// The page event of RDprint1 on the main form. The forms are pre-printed: the host adds
// nothing to their pages.
void RDprint1NewPage(print::TRDprint* Sender, int Pagina);

}  // namespace host
