#pragma once
// The loose ("avulso") transit guide and sanitary certificate of the Norvaka plant: the
// products and the header are typed on the host's TF_CertificadoInspecaoAvulsa and printed on
// its RDprint1 (136 columns at 17 cpi). They read the form only: no batch marking, no DIVERSOS
// rule, nothing written to the database.
//
// Both follow one flow (item lines with a footer at every full page, an asterisk line after
// the items, the observation in pieces of 126 characters with the rest of its area voided by
// lines of "X", the final footer); LayoutAvulso holds what differs between them.
#include "platform/hostforms/PrintForms.h"

namespace printing {

void Impressao_Guia_Transito_Avulso_Norvaka(hostforms::TF_CertificadoInspecaoAvulsa*& F_CertificadoInspecaoAvulsa);
void Impressao_Certificado_Sanitario_Avulso_Norvaka(hostforms::TF_CertificadoInspecaoAvulsa*& F_CertificadoInspecaoAvulsa);

}  // namespace printing
