#include "module/boleto/FormularioBoleto.h"

#include <QFont>
#include <QHash>
#include <QPainter>

namespace boleto {

using namespace report;

enum class TTipoComponente : std::uint8_t {
    Rotulo,        // a fixed caption
    Campo,         // a value field (its design text never prints: the fill writes it)
    Memo,          // instruction lines
    CodigoBanco,   // the bank code, with thin lines along its left and right edges
    RegraH,        // a thin line along the top edge of the box
    RegraV,        // a thin line along the right edge of a box one unit wide
    Corte,         // a dotted cut line across the box
    Barras,        // the bar code, vector bars stretched over the box
    LogoNatural,   // a bank logo: the box takes the picture's size
    LogoEsticado,  // stretched to the box
    LogoComoEsta,  // unscaled from the box's top-left corner
};

struct TComponente {
    char Parte;  // E delivery receipt, R payer's receipt, F registration slip, C compensation slip
    TTipoComponente Tipo;
    const char* Nome;
    short Left, Top, Width, Height;
    float Fonte;
    bool Negrito;
    char Alinhamento;  // L, C, R
    const char* Texto;  // the caption, the design text, or the bank of a logo
};

namespace {
using K = TTipoComponente;

// The standard form, part by part, in drawing order (units of 1/96 inch from the part's
// top-left corner).
constexpr TComponente kPadrao[] = {
    {'E', K::CodigoBanco, "txtCodigoBancoEntrega", 141, 7, 84, 30, 16, true, 'C', ""},
    {'E', K::Campo, "txtNomeBancoEntrega", 3, 15, 137, 16, 9, true, 'C', ""},
    {'E', K::Rotulo, "QRLabel7", 226, 15, 481, 19, 11, false, 'R', "Comprovante de Entrega"},
    {'E', K::Rotulo, "QRLabel8", 3, 39, 294, 11, 6, false, 'L', "Beneficiário"},
    {'E', K::Rotulo, "QRLabel9", 304, 39, 135, 18, 6, false, 'L', "Agência/Código Beneficiário"},
    {'E', K::Rotulo, "QRLabel30", 443, 39, 270, 11, 6, false, 'C', "Motivos de não entrega(para uso da empresa entregadora)"},
    {'E', K::Campo, "txtNomeCedenteEntrega", 3, 49, 294, 13, 7, false, 'L', ""},
    {'E', K::Campo, "txtAgenciaCodigoCedenteEntrega", 304, 49, 135, 14, 7, false, 'L', ""},
    {'E', K::Rotulo, "QRLabel10", 3, 63, 291, 11, 6, false, 'L', "Pagador"},
    {'E', K::Rotulo, "QRLabel12", 304, 63, 89, 11, 6, false, 'L', "Nosso Número"},
    {'E', K::Rotulo, "QRLabel31", 445, 63, 67, 11, 6, false, 'L', "(  ) Mudou-se"},
    {'E', K::Rotulo, "QRLabel34", 521, 64, 86, 11, 6, false, 'L', "(  ) Ausente"},
    {'E', K::Rotulo, "QRLabel37", 616, 65, 97, 11, 6, false, 'L', "(  ) Não existe n. indicado"},
    {'E', K::Campo, "txtSacadoNomeEntrega", 3, 71, 291, 15, 7, false, 'L', ""},
    {'E', K::Rotulo, "txtNossoNumeroEntrega", 304, 73, 137, 14, 7, false, 'L', "nosso número"},
    {'E', K::Rotulo, "QRLabel32", 445, 78, 67, 11, 6, false, 'L', "(  ) Recusado"},
    {'E', K::Rotulo, "QRLabel35", 521, 79, 86, 11, 6, false, 'L', "(  ) Não Procurado"},
    {'E', K::Rotulo, "QRLabel38", 616, 79, 97, 11, 6, false, 'L', "(  ) Falecido"},
    {'E', K::Rotulo, "QRLabel14", 3, 87, 80, 11, 6, false, 'L', "Vencimento"},
    {'E', K::Rotulo, "QRLabel16", 87, 87, 113, 11, 6, false, 'L', "N. do Documento"},
    {'E', K::Rotulo, "QRLabel18", 206, 87, 87, 11, 6, false, 'L', "Espécie Moeda"},
    {'E', K::Rotulo, "QRLabel19", 304, 87, 134, 11, 6, false, 'L', "Valor do Documento"},
    {'E', K::Rotulo, "QRLabel33", 445, 93, 67, 11, 6, false, 'L', "(  ) Desconhecido"},
    {'E', K::Rotulo, "QRLabel36", 521, 93, 86, 11, 6, false, 'L', "(  ) Endereço insuficiente"},
    {'E', K::Rotulo, "QRLabel39", 616, 93, 97, 11, 6, false, 'L', "(  ) Outros(anotar no verso)"},
    {'E', K::Campo, "txtDataVencimentoEntrega", 3, 98, 80, 13, 7, false, 'L', ""},
    {'E', K::Campo, "txtNumeroDocumentoEntrega", 87, 98, 113, 13, 7, false, 'L', ""},
    {'E', K::Campo, "txtEspecieMoedaEntrega", 206, 98, 63, 14, 7, false, 'C', ""},
    {'E', K::Campo, "txtValorDocumentoEntrega", 304, 98, 134, 14, 7, false, 'L', ""},
    {'E', K::Rotulo, "QRLabel22", 3, 112, 138, 11, 6, false, 'L', "Recebi(emos) o bloqueto"},
    {'E', K::Rotulo, "QRLabel23", 145, 112, 86, 11, 6, false, 'L', "Data"},
    {'E', K::Rotulo, "QRLabel24", 234, 112, 202, 11, 6, false, 'L', "Assinatura"},
    {'E', K::Rotulo, "QRLabel25", 442, 112, 86, 11, 6, false, 'L', "Data"},
    {'E', K::Rotulo, "QRLabel26", 532, 112, 184, 11, 6, false, 'L', "Entregador"},
    {'E', K::Rotulo, "QRLabel28", 619, 136, 86, 11, 6, false, 'L', "Data Processamento"},
    {'E', K::Rotulo, "lblLocalPagamentoEntrega", 3, 137, 613, 11, 6, false, 'L', "Local de Pagamento"},
    {'E', K::Campo, "txtLocalPagamentoEntrega", 3, 148, 613, 13, 7, false, 'L', ""},
    {'E', K::Campo, "txtDataProcessamentoEntrega", 619, 148, 90, 15, 7, false, 'L', ""},
    {'E', K::RegraH, "regraHE0x0", 0, 0, 716, 1, 0, false, 'L', ""},
    {'E', K::RegraH, "regraHE0x37", 0, 37, 716, 1, 0, false, 'L', ""},
    {'E', K::RegraH, "regraHE0x61", 0, 61, 441, 1, 0, false, 'L', ""},
    {'E', K::RegraH, "regraHE0x84", 0, 84, 441, 1, 0, false, 'L', ""},
    {'E', K::RegraH, "regraHE0x109", 0, 109, 716, 1, 0, false, 'L', ""},
    {'E', K::RegraH, "regraHE0x134", 0, 134, 716, 1, 0, false, 'L', ""},
    {'E', K::RegraH, "regraHE1x160", 1, 160, 716, 1, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE0x0", 0, 0, 1, 161, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE716x0", 716, 0, 1, 160, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE300x37", 300, 37, 1, 73, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE440x38", 440, 38, 1, 97, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE85x85", 85, 85, 1, 25, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE203x85", 203, 85, 1, 25, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE143x110", 143, 110, 1, 25, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE232x110", 232, 110, 1, 25, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE529x110", 529, 110, 1, 25, 0, false, 'L', ""},
    {'E', K::RegraV, "regraVE617x134", 617, 134, 1, 26, 0, false, 'L', ""},
    {'E', K::Corte, "QRShape3", 1, 173, 721, 2, 0, false, 'L', ""},
    {'R', K::Campo, "lblReciboPagador", 224, 0, 481, 19, 10, false, 'R', "Recibo do Pagador"},
    {'R', K::CodigoBanco, "txtCodigoBanco", 136, 5, 84, 30, 18, true, 'C', ""},
    {'F', K::CodigoBanco, "txtCodigoBanco2", 136, 1, 84, 30, 18, true, 'C', ""},
    {'C', K::CodigoBanco, "txtCodigoBanco3", 136, 6, 84, 30, 18, true, 'C', ""},
    {'R', K::Campo, "txtNomeBanco", 5, 8, 128, 25, 10, true, 'C', ""},
    {'F', K::Campo, "txtNomeBanco2", 0, 1, 136, 30, 10, true, 'C', ""},
    {'C', K::Campo, "txtNomeBanco3", -1, 6, 136, 30, 10, true, 'C', ""},
    {'R', K::Rotulo, "lblReciboSacado", 225, 12, 481, 19, 11, false, 'R', "Recibo do Pagador"},
    {'F', K::Rotulo, "lblFichaCaixa", 224, 13, 481, 19, 12, false, 'R', "Ficha de Registro"},
    {'R', K::Campo, "txtLinhaDigitavel", 224, 17, 481, 18, 11, false, 'R', ""},
    {'C', K::Campo, "txtLinhaDigitavel3", 225, 16, 481, 19, 12, false, 'C', ""},
    {'R', K::Rotulo, "lblDataVencimento", 516, 36, 53, 11, 6, false, 'L', "Vencimento"},
    {'F', K::Rotulo, "lblDataVencimento2", 516, 33, 190, 11, 6, false, 'L', "Vencimento"},
    {'C', K::Rotulo, "lblDataVencimento3", 516, 37, 190, 11, 6, false, 'L', "Vencimento"},
    {'R', K::Campo, "lblLocalPagamento", 2, 37, 510, 19, 6, false, 'L', "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
    {'F', K::Campo, "lblLocalPagamento2", 3, 33, 510, 11, 6, false, 'L', "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
    {'C', K::Campo, "lblLocalPagamento3", 2, 37, 510, 11, 6, false, 'L', "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
    {'R', K::Campo, "txtLocalPagamento", 8, 45, 502, 15, 8, false, 'L', ""},
    {'F', K::Campo, "txtLocalPagamento2", 8, 42, 502, 15, 8, false, 'L', ""},
    {'C', K::Campo, "txtLocalPagamento3", 8, 47, 502, 15, 8, false, 'L', ""},
    {'R', K::Campo, "txtDataVencimento", 512, 45, 177, 17, 9, true, 'R', ""},
    {'F', K::Campo, "txtDataVencimento2", 511, 42, 179, 16, 9, true, 'R', ""},
    {'C', K::Campo, "txtDataVencimento3", 510, 46, 179, 16, 9, true, 'R', ""},
    {'R', K::Campo, "txtNomeCedente", 48, 61, 460, 15, 8, false, 'L', ""},
    {'F', K::Campo, "txtNomeCedente2", 48, 59, 460, 15, 8, false, 'L', ""},
    {'C', K::Campo, "txtNomeCedente3", 48, 63, 457, 15, 8, false, 'L', ""},
    {'R', K::Rotulo, "lblAgenciaCodigoCedente", 516, 61, 190, 11, 6, false, 'L', "Agência/Código Beneficiario"},
    {'F', K::Rotulo, "lblAgenciaCodigoCedente2", 516, 59, 190, 11, 6, false, 'L', "Agência/Código Beneficiário"},
    {'C', K::Rotulo, "lblAgenciaCodigoCedente3", 516, 61, 190, 11, 6, false, 'L', "Agência/Código Beneficiário"},
    {'R', K::Rotulo, "lblNomeCedente", 2, 63, 44, 11, 6, false, 'L', "Beneficiário"},
    {'F', K::Rotulo, "lblNomeCedente2", 3, 61, 43, 11, 6, false, 'L', "Beneficiário"},
    {'C', K::Rotulo, "lblNomeCedente3", 2, 65, 43, 11, 6, false, 'L', "Beneficiário"},
    {'R', K::Campo, "txtAgenciaCodigoCedente", 510, 71, 179, 15, 8, false, 'R', ""},
    {'F', K::Campo, "txtAgenciaCodigoCedente2", 511, 68, 179, 15, 8, false, 'R', ""},
    {'C', K::Campo, "txtAgenciaCodigoCedente3", 510, 72, 179, 15, 8, false, 'R', ""},
    {'R', K::Campo, "txtEnderecoCedente", 2, 74, 507, 8, 5, false, 'L', ""},
    {'F', K::Campo, "txtEnderecoCedente2", 3, 72, 507, 8, 5, false, 'L', ""},
    {'C', K::Campo, "txtEnderecoCedente3", 2, 76, 503, 8, 5, false, 'L', ""},
    {'R', K::Rotulo, "lblDataDocumento", 2, 84, 129, 11, 6, false, 'L', "Data do Documento"},
    {'F', K::Rotulo, "lblDataDocumento2", 3, 81, 129, 11, 6, false, 'L', "Data do Documento"},
    {'C', K::Rotulo, "lblDataDocumento3", 2, 85, 129, 11, 6, false, 'L', "Data do Documento"},
    {'R', K::Rotulo, "lblNumeroDocumento", 132, 84, 95, 11, 6, false, 'L', "Número do Documento"},
    {'F', K::Rotulo, "lblNumeroDocumento2", 131, 81, 95, 11, 6, false, 'L', "Número do Documento"},
    {'C', K::Rotulo, "lblNumeroDocumento3", 132, 85, 95, 11, 6, false, 'L', "Número do Documento"},
    {'R', K::Rotulo, "lblEspecieDocumento", 234, 84, 69, 11, 6, false, 'L', "Espécie Doc."},
    {'F', K::Rotulo, "lblEspecieDocumento2", 234, 81, 69, 11, 6, false, 'L', "Espécie Doc."},
    {'C', K::Rotulo, "lblEspecieDocumento3", 234, 85, 69, 11, 6, false, 'L', "Espécie Doc."},
    {'R', K::Rotulo, "lblAceite", 314, 84, 61, 11, 6, false, 'L', "Aceite"},
    {'F', K::Rotulo, "lblAceite2", 314, 81, 61, 11, 6, false, 'L', "Aceite"},
    {'C', K::Rotulo, "lblAceite3", 314, 85, 61, 11, 6, false, 'L', "Aceite"},
    {'R', K::Rotulo, "lblDataProcessamento", 386, 84, 117, 11, 6, false, 'L', "Data do Processamento"},
    {'F', K::Rotulo, "lblDataProcessamento2", 386, 81, 117, 11, 6, false, 'L', "Data do Processamento"},
    {'C', K::Rotulo, "lblDataProcessamento3", 386, 85, 117, 11, 6, false, 'L', "Data do Processamento"},
    {'R', K::Rotulo, "lblNossoNumero", 516, 84, 190, 13, 6, false, 'L', "Nosso Número"},
    {'F', K::Rotulo, "lblNossoNumero2", 516, 81, 190, 11, 6, false, 'L', "Nosso Número"},
    {'C', K::Rotulo, "lblNossoNumero3", 516, 85, 190, 11, 6, false, 'L', "Nosso Número"},
    {'R', K::Campo, "txtAceite", 309, 95, 71, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtAceite2", 310, 92, 71, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtAceite3", 310, 96, 71, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtDataDocumento", 1, 96, 117, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtDataDocumento2", 8, 92, 117, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtDataDocumento3", 8, 96, 117, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtNumeroDocumento", 128, 96, 103, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtNumeroDocumento2", 128, 92, 103, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtNumeroDocumento3", 128, 96, 103, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtEspecieDocumento", 230, 96, 79, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtEspecieDocumento2", 230, 92, 79, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtEspecieDocumento3", 230, 96, 79, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtDataProcessamento", 381, 96, 128, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtDataProcessamento2", 381, 92, 128, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtDataProcessamento3", 381, 96, 128, 15, 8, false, 'C', ""},
    {'R', K::Rotulo, "txtNossoNumero", 514, 96, 175, 15, 8, false, 'R', "nosso número"},
    {'F', K::Rotulo, "txtNossoNumero2", 511, 92, 179, 15, 8, false, 'R', "nosso número"},
    {'C', K::Rotulo, "txtNossoNumero3", 510, 96, 179, 15, 8, false, 'R', "nosso número"},
    {'R', K::Rotulo, "lblUsoBanco", 2, 109, 91, 11, 6, false, 'L', "Uso do Banco"},
    {'F', K::Rotulo, "lblUsoBanco2", 3, 105, 91, 11, 6, false, 'L', "Uso do Banco"},
    {'C', K::Rotulo, "lblUsoBanco3", 2, 109, 91, 11, 6, false, 'L', "Uso do Banco"},
    {'R', K::Rotulo, "QRLabel1", 99, 109, 22, 11, 6, false, 'L', "CIP"},
    {'F', K::Rotulo, "QRLabel2", 99, 105, 22, 11, 6, false, 'L', "CIP"},
    {'C', K::Rotulo, "QRLabel3", 99, 109, 22, 11, 6, false, 'L', "CIP"},
    {'R', K::Rotulo, "lblCarteira", 132, 109, 45, 11, 6, false, 'L', "Carteira"},
    {'F', K::Rotulo, "lblCarteira2", 132, 105, 45, 11, 6, false, 'L', "Carteira"},
    {'C', K::Rotulo, "lblCarteira3", 132, 109, 45, 11, 6, false, 'L', "Carteira"},
    {'R', K::Rotulo, "lblEspecieMoeda", 184, 109, 47, 33, 6, false, 'L', "Espécie"},
    {'F', K::Rotulo, "lblEspecieMoeda2", 184, 105, 47, 11, 6, false, 'L', "Espécie"},
    {'C', K::Rotulo, "lblEspecieMoeda3", 184, 109, 47, 11, 6, false, 'L', "Espécie"},
    {'R', K::Rotulo, "lblValorMoeda", 386, 109, 117, 13, 6, false, 'L', "Valor"},
    {'F', K::Rotulo, "lblValorMoeda2", 386, 105, 117, 11, 6, false, 'L', "Valor"},
    {'C', K::Rotulo, "lblValorMoeda3", 386, 109, 117, 11, 6, false, 'L', "Valor"},
    {'R', K::Rotulo, "lblValorDocumento", 516, 109, 101, 11, 6, false, 'L', "(=) Valor do Documento"},
    {'F', K::Rotulo, "lblValorDocumento2", 516, 105, 190, 11, 6, false, 'L', "(=) Valor do Documento"},
    {'C', K::Rotulo, "lblValorDocumento3", 516, 109, 190, 11, 6, false, 'L', "(=) Valor do Documento"},
    {'R', K::Rotulo, "lblQuantidadeMoeda", 233, 110, 54, 11, 6, false, 'L', "Quantidade"},
    {'F', K::Rotulo, "lblQuantidadeMoeda2", 234, 105, 143, 11, 6, false, 'L', "Quantidade"},
    {'C', K::Rotulo, "lblQuantidadeMoeda3", 234, 109, 143, 11, 6, false, 'L', "Quantidade"},
    {'R', K::Campo, "txtValorDocumento", 512, 118, 177, 23, 9, true, 'R', ""},
    {'F', K::Campo, "txtValorDocumento2", 511, 115, 179, 16, 9, true, 'R', ""},
    {'C', K::Campo, "txtValorDocumento3", 510, 119, 179, 16, 9, true, 'R', ""},
    {'R', K::Campo, "txtUsoBanco", 3, 120, 91, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtUsoBanco2", 3, 116, 91, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtUsoBanco3", 2, 120, 91, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtCIP", 99, 120, 25, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtCip2", 99, 116, 25, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtCIP3", 99, 120, 25, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtCarteira", 128, 120, 53, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtCarteira2", 128, 116, 53, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtCarteira3", 128, 120, 53, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtEspecieMoeda", 179, 120, 52, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtEspecieMoeda2", 179, 116, 52, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtEspecieMoeda3", 179, 120, 52, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtQuantidadeMoeda", 230, 120, 153, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtQuantidadeMoeda2", 230, 116, 153, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtQuantidadeMoeda3", 230, 120, 153, 15, 8, false, 'C', ""},
    {'R', K::Campo, "txtValorMoeda", 381, 120, 128, 15, 8, false, 'C', ""},
    {'F', K::Campo, "txtValorMoeda2", 381, 116, 128, 15, 8, false, 'C', ""},
    {'C', K::Campo, "txtValorMoeda3", 381, 120, 128, 15, 8, false, 'C', ""},
    {'R', K::Campo, "lblInstrucoes", 2, 132, 510, 11, 6, false, 'L', "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
    {'F', K::Campo, "lblInstrucoes2", 3, 129, 510, 11, 6, false, 'L', "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
    {'C', K::Campo, "lblInstrucoes3", 2, 134, 510, 11, 6, false, 'L', "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
    {'R', K::Rotulo, "lblValorDescontoAbatimento", 516, 133, 190, 11, 6, false, 'L', "(-) Desconto/Abatimento"},
    {'F', K::Rotulo, "lblValorDescontoAbatimento2", 516, 129, 190, 11, 6, false, 'L', "(-) Desconto/Abatimento"},
    {'C', K::Rotulo, "lblValorDescontoAbatimento3", 516, 133, 190, 11, 6, false, 'L', "(-) Desconto/Abatimento"},
    {'R', K::Memo, "txtInstrucoes", 7, 144, 502, 105, 7, false, 'L', ""},
    {'F', K::Memo, "txtInstrucoes2", 8, 141, 502, 105, 7, false, 'L', ""},
    {'C', K::Memo, "txtInstrucoes3", 8, 145, 502, 105, 7, false, 'L', ""},
    {'R', K::Campo, "txtValorDescontoAbatimento", 510, 144, 179, 15, 8, false, 'R', ""},
    {'F', K::Campo, "txtValorDescontoAbatimento2", 511, 140, 179, 15, 8, false, 'R', ""},
    {'C', K::Campo, "txtValorDescontoAbatimento3", 510, 144, 179, 15, 8, false, 'R', ""},
    {'R', K::Rotulo, "lblOutrasDeducoes", 516, 157, 190, 11, 6, false, 'L', "(-) Outras Deduções"},
    {'F', K::Rotulo, "lblOutrasDeducoes2", 516, 155, 190, 11, 6, false, 'L', "(-) Outras Deduções"},
    {'C', K::Rotulo, "lblOutrasDeducoes3", 516, 159, 190, 11, 6, false, 'L', "(-) Outras Deduções"},
    {'R', K::Campo, "txtValorDescontoAbatimentoB", 510, 168, 179, 15, 8, false, 'R', ""},
    {'F', K::Campo, "txtValorDescontoAbatimentoB2", 511, 164, 179, 15, 8, false, 'R', ""},
    {'C', K::Campo, "txtValorDescontoAbatimentoB3", 510, 168, 179, 15, 8, false, 'R', ""},
    {'R', K::Rotulo, "lblValorMoraMulta", 516, 181, 190, 11, 6, false, 'L', "(+) Mora/Multa"},
    {'F', K::Rotulo, "lblMoraMulta2", 516, 177, 190, 11, 6, false, 'L', "(+) Mora/Multa"},
    {'C', K::Rotulo, "lblMoraMulta3", 516, 181, 190, 11, 6, false, 'L', "(+) Mora/Multa"},
    {'R', K::Campo, "txtValorMoraMulta", 510, 192, 179, 15, 8, false, 'R', ""},
    {'F', K::Campo, "txtValorMoraMulta2", 511, 187, 179, 15, 8, false, 'R', ""},
    {'C', K::Campo, "txtValorMoraMulta3", 510, 191, 179, 15, 8, false, 'R', ""},
    {'R', K::Rotulo, "lblOutrosAcrescimos", 516, 206, 190, 11, 6, false, 'L', "(+) Outros Acréscimos"},
    {'F', K::Rotulo, "lblOutrosAcrescimos2", 516, 202, 190, 11, 6, false, 'L', "(+) Outros Acréscimos"},
    {'C', K::Rotulo, "lblOutrosAcrescimos3", 516, 206, 190, 11, 6, false, 'L', "(+) Outros Acréscimos"},
    {'R', K::Campo, "txtValorMoraMultaB", 510, 216, 179, 16, 8, false, 'R', ""},
    {'F', K::Campo, "txtValorMoraMultaB2", 511, 212, 179, 16, 8, false, 'R', ""},
    {'C', K::Campo, "txtValorMoraMultaB3", 510, 216, 179, 15, 8, false, 'R', ""},
    {'R', K::Rotulo, "lblValorCobrado", 516, 229, 190, 11, 6, false, 'L', "(=) Valor Cobrado"},
    {'F', K::Rotulo, "lblValorCobrado2", 516, 225, 190, 11, 6, false, 'L', "(=) Valor Cobrado"},
    {'C', K::Rotulo, "lblValorCobrado3", 516, 229, 190, 11, 6, false, 'L', "(=) Valor Cobrado"},
    {'R', K::Campo, "txtValorCobrado", 510, 240, 179, 15, 8, false, 'R', ""},
    {'F', K::Campo, "txtValorCobrado2", 511, 236, 179, 15, 8, false, 'R', ""},
    {'C', K::Campo, "txtValorCobrado3", 510, 240, 179, 15, 8, false, 'R', ""},
    {'R', K::Rotulo, "lblSacadoCPFCGC", 516, 253, 190, 11, 6, false, 'L', "CPF/CNPJ do Pagador"},
    {'F', K::Rotulo, "lblSacadoCPFCGC2", 516, 249, 190, 11, 6, false, 'L', "CPF/CNPJ do Pagador"},
    {'C', K::Rotulo, "lblSacadoCPFCGC3", 516, 253, 190, 11, 6, false, 'L', "CPF/CNPJ do Pagador"},
    {'R', K::Campo, "txtSacadoNome", 32, 256, 475, 15, 8, false, 'L', ""},
    {'F', K::Campo, "txtSacadoNome2", 36, 252, 471, 15, 8, false, 'L', ""},
    {'C', K::Campo, "txtSacadoNome3", 32, 256, 475, 15, 8, false, 'L', ""},
    {'R', K::Rotulo, "lblSacado", 1, 258, 510, 11, 6, false, 'L', "Pagador"},
    {'F', K::Rotulo, "lblSacado2", 1, 254, 510, 11, 6, false, 'L', "Pagador"},
    {'C', K::Rotulo, "lblSacado3", 1, 258, 510, 11, 6, false, 'L', "Pagador"},
    {'R', K::Campo, "txtSacadoCPFCGC", 528, 264, 181, 25, 8, false, 'L', ""},
    {'F', K::Campo, "txtSacadoCPFCGC2", 528, 260, 181, 25, 8, false, 'L', ""},
    {'C', K::Campo, "txtSacadoCPFCGC3", 528, 264, 181, 25, 8, false, 'L', ""},
    {'R', K::Campo, "txtSacadoRuaNumeroComplemento", 32, 270, 475, 15, 8, false, 'L', ""},
    {'F', K::Campo, "txtSacadoRuaNumeroComplemento2", 36, 265, 471, 15, 8, false, 'L', ""},
    {'C', K::Campo, "txtSacadoRuaNumeroComplemento3", 32, 270, 475, 15, 8, false, 'L', ""},
    {'R', K::Rotulo, "lblCodigoBaixa", 516, 283, 190, 11, 6, false, 'L', "Código de Baixa"},
    {'F', K::Rotulo, "lblCodigoBaixa2", 516, 278, 190, 11, 6, false, 'L', "Código de Baixa"},
    {'C', K::Rotulo, "lblCodigoBaixa3", 516, 282, 190, 11, 6, false, 'L', "Código de Baixa"},
    {'R', K::Campo, "txtSacadoCEPBairroCidadeEstado", 32, 284, 475, 15, 8, false, 'L', ""},
    {'F', K::Campo, "txtSacadoCEPBairroCidadeEstado2", 35, 280, 471, 16, 8, false, 'L', ""},
    {'C', K::Campo, "txtSacadoCEPBairroCidadeEstado3", 32, 284, 475, 16, 8, false, 'L', ""},
    {'R', K::Campo, "txtCodigoBaixa", 528, 294, 181, 16, 8, false, 'L', ""},
    {'F', K::Campo, "txtCodigoBaixa2", 528, 290, 181, 16, 8, false, 'L', ""},
    {'C', K::Campo, "txtCodigoBaixa3", 528, 294, 181, 16, 8, false, 'L', ""},
    {'R', K::Rotulo, "lblSacadoAvalista", 1, 298, 510, 11, 6, false, 'L', "Sacador / Avalista "},
    {'C', K::Rotulo, "lblSacadoAvalista3", 2, 298, 510, 11, 6, false, 'L', "Sacador / Avalista "},
    {'R', K::Campo, "txtSacadoAvalistaNome", 70, 298, 306, 11, 6, true, 'L', ""},
    {'C', K::Campo, "txtSacadoAvalistaNome3", 70, 298, 306, 11, 6, true, 'L', ""},
    {'R', K::Campo, "txtSacadoAvalistaCPFCGC", 381, 298, 121, 11, 6, true, 'L', ""},
    {'C', K::Campo, "txtSacadoAvalistaCPFCGC3", 381, 298, 121, 11, 6, true, 'L', ""},
    {'R', K::Rotulo, "lblRecebidoComCheque", 8, 310, 233, 11, 6, false, 'L', "Recebimento através do cheque núm.                             do banco"},
    {'R', K::Rotulo, "lblAutenticacaoMecanica", 516, 311, 190, 11, 6, false, 'L', "Autenticação mecânica"},
    {'F', K::Rotulo, "lblAutenticacaoMecanica2", 516, 307, 190, 11, 6, false, 'L', "Autenticação mecânica"},
    {'C', K::Rotulo, "lblAutenticacaoMecanica3", 516, 311, 190, 11, 6, false, 'L', "Autenticação mecânica - Ficha de Compensação"},
    {'R', K::Rotulo, "lblRecebidoComChequeB", 8, 319, 233, 11, 6, false, 'L', "Esta quitação só terá validade após o pagamento do cheque pelo"},
    {'R', K::Rotulo, "lblRecebidoComChequeC", 8, 328, 233, 11, 6, false, 'L', "banco pagador."},
    {'C', K::Barras, "imgCodigoBarras3", 0, 316, 415, 49, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR0x35", 0, 35, 717, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR0x58", 0, 58, 716, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR1x83", 1, 83, 716, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR1x108", 1, 108, 716, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR1x132", 1, 132, 716, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR512x156", 512, 156, 205, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR512x180", 512, 180, 205, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR512x204", 512, 204, 205, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR512x228", 512, 228, 205, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR1x252", 1, 252, 716, 1, 0, false, 'L', ""},
    {'R', K::RegraH, "regraHR0x309", 0, 309, 717, 1, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR0x36", 0, 36, 1, 273, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR512x36", 512, 36, 1, 216, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR716x36", 716, 36, 1, 273, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR125x84", 125, 84, 1, 48, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR229x84", 229, 84, 1, 48, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR309x84", 309, 84, 1, 24, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR381x84", 381, 84, 1, 48, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR96x109", 96, 109, 1, 25, 0, false, 'L', ""},
    {'R', K::RegraV, "regraVR180x109", 180, 109, 1, 24, 0, false, 'L', ""},
    {'R', K::Corte, "QRShape1", 1, 343, 721, 2, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF0x30", 0, 30, 717, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF0x55", 0, 55, 716, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF1x80", 1, 80, 716, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF1x104", 1, 104, 716, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF1x128", 1, 128, 716, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF512x153", 512, 153, 205, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF512x176", 512, 176, 205, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF512x200", 512, 200, 205, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF512x224", 512, 224, 205, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF1x248", 1, 248, 716, 1, 0, false, 'L', ""},
    {'F', K::RegraH, "regraHF1x304", 1, 304, 716, 1, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF0x31", 0, 31, 1, 273, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF512x31", 512, 31, 1, 217, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF716x31", 716, 31, 1, 273, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF126x81", 126, 81, 1, 48, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF229x81", 229, 81, 1, 48, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF309x81", 309, 81, 1, 24, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF381x81", 381, 81, 1, 48, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF96x105", 96, 105, 1, 25, 0, false, 'L', ""},
    {'F', K::RegraV, "regraVF180x105", 180, 105, 1, 24, 0, false, 'L', ""},
    {'F', K::Corte, "QRShape2", -1, 333, 721, 2, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC0x36", 0, 36, 717, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC0x59", 0, 59, 716, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC0x84", 0, 84, 716, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC0x108", 0, 108, 716, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC0x132", 0, 132, 716, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC512x156", 512, 156, 205, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC512x180", 512, 180, 205, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC512x204", 512, 204, 205, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC512x228", 512, 228, 205, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC0x252", 0, 252, 716, 1, 0, false, 'L', ""},
    {'C', K::RegraH, "regraHC0x309", 0, 309, 716, 1, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC0x37", 0, 37, 1, 273, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC512x37", 512, 37, 1, 216, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC716x37", 716, 37, 1, 273, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC125x85", 125, 85, 1, 48, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC229x85", 229, 85, 1, 47, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC309x85", 309, 85, 1, 24, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC381x85", 381, 85, 1, 48, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC96x109", 96, 109, 1, 25, 0, false, 'L', ""},
    {'C', K::RegraV, "regraVC180x109", 180, 109, 1, 24, 0, false, 'L', ""},
    {'E', K::LogoNatural, "imgNomeBancoEntrega", 17, 7, 108, 27, 0, false, 'L', "399"},
    {'R', K::LogoNatural, "imgNomeBanco", 4, 4, 120, 27, 0, false, 'L', "399"},
    {'F', K::LogoNatural, "imgNomeBanco2", 17, 2, 108, 27, 0, false, 'L', "399"},
    {'C', K::LogoNatural, "imgNomeBanco03", 17, 6, 108, 27, 0, false, 'L', "399"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaReal", 2, 3, 136, 19, 0, false, 'L', "356"},
    {'R', K::LogoEsticado, "imgNomeBancoReal", 3, 2, 120, 32, 0, false, 'L', "356"},
    {'F', K::LogoEsticado, "imgNomeBancoReal2", 2, 0, 133, 29, 0, false, 'L', "356"},
    {'C', K::LogoEsticado, "imgNomeBancoReal3", 2, 2, 132, 32, 0, false, 'L', "356"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaSicredi", 3, 3, 136, 32, 0, false, 'L', "748"},
    {'R', K::LogoComoEsta, "imgNomeBancoSicredi", 1, 2, 134, 33, 0, false, 'L', "748"},
    {'F', K::LogoEsticado, "imgNomeBancoSicredi2", 1, -1, 132, 32, 0, false, 'L', "748"},
    {'C', K::LogoEsticado, "imgNomeBancoSicredi3", 1, 2, 132, 32, 0, false, 'L', "748"},
    {'E', K::LogoComoEsta, "imgNomeBancoEntregaItau", 1, 3, 136, 32, 0, false, 'L', "341"},
    {'R', K::LogoComoEsta, "imgNomeBancoItau", 1, 1, 123, 32, 0, false, 'L', "341"},
    {'F', K::LogoComoEsta, "imgNomeBancoItau2", 1, -1, 132, 32, 0, false, 'L', "341"},
    {'C', K::LogoComoEsta, "imgNomeBancoItau3", 1, -1, 132, 32, 0, false, 'L', "341"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaVoiter", 7, 3, 96, 29, 0, false, 'L', "653"},
    {'R', K::LogoEsticado, "imgNomeBancoVoiter", 18, 3, 96, 30, 0, false, 'L', "653"},
    {'F', K::LogoEsticado, "imgNomeBancoVoiter2", 1, 1, 96, 30, 0, false, 'L', "653"},
    {'C', K::LogoEsticado, "imgNomeBancoVoiter3", 7, 2, 96, 32, 0, false, 'L', "653"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaSantander", 3, 3, 136, 32, 0, false, 'L', "033"},
    {'R', K::LogoEsticado, "imgNomeBancoSantander", 2, 2, 130, 32, 0, false, 'L', "033"},
    {'F', K::LogoEsticado, "imgNomeBancoSantander2", 1, -1, 132, 32, 0, false, 'L', "033"},
    {'C', K::LogoEsticado, "imgNomeBancoSantander3", 1, 2, 132, 32, 0, false, 'L', "033"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaABC", 3, 3, 136, 32, 0, false, 'L', "246"},
    {'R', K::LogoEsticado, "imgNomeBancoABC", -4, 2, 134, 32, 0, false, 'L', "246"},
    {'F', K::LogoEsticado, "imgNomeBancoABC2", 1, -1, 132, 32, 0, false, 'L', "246"},
    {'C', K::LogoEsticado, "imgNomeBancoABC3", 1, 2, 132, 32, 0, false, 'L', "246"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaSicoob", 3, 5, 136, 32, 0, false, 'L', "756"},
    {'R', K::LogoEsticado, "imgNomeBancoSicoob", 1, 2, 134, 32, 0, false, 'L', "756"},
    {'F', K::LogoEsticado, "imgNomeBancoSicoob2", 1, -1, 132, 32, 0, false, 'L', "756"},
    {'C', K::LogoEsticado, "imgNomeBancoSicoob3", 1, 2, 132, 32, 0, false, 'L', "756"},
    {'R', K::LogoEsticado, "imgNomeBancoDaycoval1", 1, 2, 134, 32, 0, false, 'L', "707"},
    {'F', K::LogoEsticado, "imgNomeBancoDaycoval2", 4, 4, 130, 27, 0, false, 'L', "707"},
    {'C', K::LogoEsticado, "imgNomeBancoDaycoval3", 1, 2, 135, 32, 0, false, 'L', "707"},
    {'R', K::LogoEsticado, "imgNomeBancoFibra1", 1, 2, 134, 32, 0, false, 'L', "224"},
    {'F', K::LogoEsticado, "imgNomebancoFibra2", 3, 0, 129, 28, 0, false, 'L', "224"},
    {'C', K::LogoEsticado, "imgNomeBancoFibra3", 1, 2, 134, 32, 0, false, 'L', "224"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaOriginal", 6, 4, 131, 32, 0, false, 'L', "212"},
    {'R', K::LogoEsticado, "imgNomeBancoOriginal", 2, 3, 128, 32, 0, false, 'L', "212"},
    {'F', K::LogoEsticado, "imgNomeBancoOriginal2", 4, -1, 132, 32, 0, false, 'L', "212"},
    {'C', K::LogoEsticado, "imgNomeBancoOriginal3", -4, -1, 132, 32, 0, false, 'L', "212"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaPine", 6, 4, 136, 32, 0, false, 'L', "643"},
    {'R', K::LogoEsticado, "imgNomeBancoPine1", -4, -1, 134, 32, 0, false, 'L', "643"},
    {'F', K::LogoEsticado, "imgNomeBancoPine2", 4, -1, 132, 32, 0, false, 'L', "643"},
    {'C', K::LogoEsticado, "imgNomeBancoPine3", 1, 1, 132, 32, 0, false, 'L', "643"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaQI", 7, 5, 127, 27, 0, false, 'L', "329"},
    {'R', K::LogoEsticado, "imgNomeBancoQI", 2, 2, 128, 31, 0, false, 'L', "329"},
    {'F', K::LogoEsticado, "imgNomeBancoQI2", 4, 1, 127, 28, 0, false, 'L', "329"},
    {'C', K::LogoEsticado, "imgNomeBancoQI3", 5, 1, 127, 33, 0, false, 'L', "329"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaIndustrial", 7, 3, 96, 29, 0, false, 'L', "604"},
    {'R', K::LogoEsticado, "imgNomeBancoIndustrial", 5, 4, 132, 30, 0, false, 'L', "604"},
    {'F', K::LogoEsticado, "imgNomeBancoIndustrial2", 1, 1, 132, 30, 0, false, 'L', "604"},
    {'C', K::LogoEsticado, "imgNomeBancoIndustrial3", 1, 1, 132, 32, 0, false, 'L', "604"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaUY3", 7, 6, 127, 27, 0, false, 'L', "457"},
    {'R', K::LogoEsticado, "imgNomeBancoUY3", 3, 2, 129, 31, 0, false, 'L', "457"},
    {'F', K::LogoEsticado, "imgNomeBancoUY32", 2, 2, 128, 31, 0, false, 'L', "457"},
    {'C', K::LogoEsticado, "imgNomeBancoUY33", 2, 2, 128, 31, 0, false, 'L', "457"},
    {'E', K::LogoEsticado, "imgNomeBancoEntregaFinaxis", 5, 5, 127, 27, 0, false, 'L', "094"},
    {'R', K::LogoEsticado, "imgNomeBancoFinaxis", 3, 2, 129, 31, 0, false, 'L', "094"},
    {'F', K::LogoEsticado, "imgNomeBancoFinaxis2", 4, 1, 128, 31, 0, false, 'L', "094"},
    {'C', K::LogoEsticado, "imgNomeBancoFinaxis3", 3, 3, 128, 31, 0, false, 'L', "094"},
};

// Differences of the other forms from the standard one.
enum class Op : std::uint8_t {
    Remover,       // the component is absent
    RemoverLogos,  // every bank logo of the standard form is absent
    Caixa,         // new box values (kMantem keeps one)
    Legenda,       // new caption (a memo's lines, separated by "\n")
    Fonte,         // new font size
    Novo,          // a component of its own (part, kind, box, font, alignment, text)
    AlturaBanda,   // the part's new height (in Height)
    RemoverParte,  // every component of the part (named by its band) is absent
    RemoverRegras, // every rule of the part is absent
};
constexpr short kMantem = -32768;

struct TDiferenca {
    TModeloBoleto Modelo;
    Op Operacao;
    const char* Nome;
    short Left = kMantem, Top = kMantem, Width = kMantem, Height = kMantem;
    float Fonte = 0;
    const char* Texto = nullptr;
    char Parte = 0;
    K Tipo = K::Rotulo;
    char Alinhamento = 'L';
    bool Negrito = false;
};

constexpr TModeloBoleto B021 = TModeloBoleto::Banco021;
constexpr TModeloBoleto B104 = TModeloBoleto::Banco104;
constexpr TModeloBoleto SR = TModeloBoleto::SemRegistro;

constexpr TDiferenca kDiferencas[] = {
    // Bank 021: its logo alone, no bank-name label, the ASBACE key line below the instructions.
    {B021, Op::Remover, "txtNomeBancoEntrega"},
    {B021, Op::Remover, "txtNomeBanco"},
    {B021, Op::Remover, "txtNomeBanco2"},
    {B021, Op::Remover, "txtNomeBanco3"},
    {B021, Op::RemoverLogos, ""},
    {B021, Op::Novo, "imgNomeBancoEntregaBanestes", 2, 3, 136, 32, 0, "021", 'E', K::LogoEsticado},
    {B021, Op::Novo, "imgNomeBancoBanestes1", 2, 2, 131, 32, 0, "021", 'R', K::LogoEsticado},
    {B021, Op::Novo, "imgNomeBancoBanestes2", 1, 0, 132, 28, 0, "021", 'F', K::LogoEsticado},
    {B021, Op::Novo, "imgNomeBancoBanestes3", 4, 5, 128, 26, 0, "021", 'C', K::LogoEsticado},
    {B021, Op::Novo, "txtChaveASBACE1", 5, 240, 504, 12, 6, "", 'R', K::Campo, 'L', true},
    {B021, Op::Novo, "txtChaveASBACE2", 5, 236, 504, 12, 6, "", 'F', K::Campo, 'L', true},
    {B021, Op::Novo, "txtChaveASBACE3", 5, 239, 504, 12, 6, "", 'C', K::Campo, 'L', true},
    {B021, Op::Caixa, "txtInstrucoes", 7, 144, 502, 96},
    {B021, Op::Caixa, "txtInstrucoes2", 8, 140, 502, 96},
    {B021, Op::Caixa, "txtInstrucoes3", 8, 145, 502, 95},
    {B021, Op::Caixa, "lblLocalPagamento", 2, 37, 510, 20},
    {B021, Op::Caixa, "txtCodigoBanco", 135, 6, 84, 30},

    // Bank 104: its logo, no CIP column, narrower date and portfolio columns, its own captions,
    // the typeable line always on the payer's receipt and the bank's service lines.
    {B104, Op::AlturaBanda, "QRSubDetail1", kMantem, kMantem, kMantem, 390},
    {B104, Op::AlturaBanda, "bandDetalhe", kMantem, kMantem, kMantem, 380},
    {B104, Op::RemoverLogos, ""},
    {B104, Op::Novo, "imgNomeBancoEntrega", 3, 3, 136, 32, 0, "104", 'E', K::LogoEsticado},
    {B104, Op::Novo, "imgNomeBanco", 1, 2, 134, 32, 0, "104", 'R', K::LogoEsticado},
    {B104, Op::Novo, "imgNomeBanco2", 1, -1, 132, 32, 0, "104", 'F', K::LogoEsticado},
    {B104, Op::Novo, "imgNomeBanco3", 1, 2, 132, 32, 0, "104", 'C', K::LogoEsticado},
    {B104, Op::Caixa, "txtNomeBanco", 0, 10, 136, 19},
    {B104, Op::Caixa, "txtNomeBanco3", 0, 10, 136, 19},
    {B104, Op::Caixa, "txtSacadoNomeEntrega", 3, 73, 291, 15},
    {B104, Op::Legenda, "lblLocalPagamento", kMantem, kMantem, kMantem, kMantem, 0, "Local de Pagamento"},
    {B104, Op::Legenda, "lblLocalPagamento2", kMantem, kMantem, kMantem, kMantem, 0, "Local de Pagamento"},
    {B104, Op::Legenda, "lblLocalPagamento3", kMantem, kMantem, kMantem, kMantem, 0, "Local de Pagamento"},
    {B104, Op::Remover, "QRLabel1"},
    {B104, Op::Remover, "QRLabel2"},
    {B104, Op::Remover, "QRLabel3"},
    {B104, Op::Remover, "txtCIP"},
    {B104, Op::Remover, "txtCip2"},
    {B104, Op::Remover, "txtCIP3"},
    {B104, Op::Remover, "regraVR96x109"},
    {B104, Op::Remover, "regraVF96x105"},
    {B104, Op::Remover, "regraVC96x109"},
    {B104, Op::Caixa, "lblDataDocumento", 2, 84, 99, 11},
    {B104, Op::Caixa, "lblDataDocumento2", 3, 81, 107, 11},
    {B104, Op::Caixa, "lblDataDocumento3", 2, 85, 106, 11},
    {B104, Op::Caixa, "txtDataDocumento", 1, 96, 100, 15},
    {B104, Op::Caixa, "txtDataDocumento2", 8, 92, 100, 15},
    {B104, Op::Caixa, "txtDataDocumento3", 8, 96, 100, 15},
    {B104, Op::Caixa, "regraVR125x84", 110},
    {B104, Op::Caixa, "regraVF126x81", 110},
    {B104, Op::Caixa, "regraVC125x85", 110},
    {B104, Op::Caixa, "lblNumeroDocumento", 113},
    {B104, Op::Caixa, "lblNumeroDocumento2", 113},
    {B104, Op::Caixa, "lblNumeroDocumento3", 113},
    {B104, Op::Caixa, "txtNumeroDocumento", 113},
    {B104, Op::Caixa, "txtNumeroDocumento2", 113},
    {B104, Op::Caixa, "txtNumeroDocumento3", 113},
    {B104, Op::Caixa, "lblCarteira", 114, 109, 45, 11},
    {B104, Op::Caixa, "lblCarteira2", 114, 105, 45, 11},
    {B104, Op::Caixa, "lblCarteira3", 116, 109, 46, 11},
    {B104, Op::Caixa, "txtCarteira", 113},
    {B104, Op::Caixa, "txtCarteira2", 113},
    {B104, Op::Caixa, "txtCarteira3", 113},
    {B104, Op::Caixa, "regraVR180x109", 168},
    {B104, Op::Caixa, "regraVF180x105", 168},
    {B104, Op::Caixa, "regraVC180x109", 168},
    {B104, Op::Caixa, "lblEspecieMoeda", 172, kMantem, 55},
    {B104, Op::Caixa, "lblEspecieMoeda2", 172, kMantem, 55},
    {B104, Op::Caixa, "lblEspecieMoeda3", 172, kMantem, 55},
    {B104, Op::Legenda, "lblEspecieMoeda", kMantem, kMantem, kMantem, kMantem, 0, "Espécie Moeda"},
    {B104, Op::Legenda, "lblEspecieMoeda2", kMantem, kMantem, kMantem, kMantem, 0, "Espécie Moeda"},
    {B104, Op::Legenda, "lblEspecieMoeda3", kMantem, kMantem, kMantem, kMantem, 0, "Espécie Moeda"},
    {B104, Op::Caixa, "txtEspecieMoeda", 172, kMantem, 55},
    {B104, Op::Caixa, "txtEspecieMoeda2", 172, kMantem, 55},
    {B104, Op::Caixa, "txtEspecieMoeda3", 172, kMantem, 55},
    {B104, Op::Legenda, "lblQuantidadeMoeda", kMantem, kMantem, kMantem, kMantem, 0, "Quantidade Moeda "},
    {B104, Op::Legenda, "lblQuantidadeMoeda2", kMantem, kMantem, kMantem, kMantem, 0, "Quantidade Moeda "},
    {B104, Op::Legenda, "lblQuantidadeMoeda3", kMantem, kMantem, kMantem, kMantem, 0, "Quantidade Moeda "},
    {B104, Op::Caixa, "lblQuantidadeMoeda", kMantem, kMantem, 68},
    {B104, Op::Legenda, "lblValorMoeda", kMantem, kMantem, kMantem, kMantem, 0, "xValor"},
    {B104, Op::Legenda, "lblValorMoeda2", kMantem, kMantem, kMantem, kMantem, 0, "xValor"},
    {B104, Op::Legenda, "lblValorMoeda3", kMantem, kMantem, kMantem, kMantem, 0, "xValor"},
    {B104, Op::Legenda, "lblValorDescontoAbatimento", kMantem, kMantem, kMantem, kMantem, 0, "(-) Desconto"},
    {B104, Op::Legenda, "lblValorDescontoAbatimento2", kMantem, kMantem, kMantem, kMantem, 0, "(-) Desconto"},
    {B104, Op::Legenda, "lblValorDescontoAbatimento3", kMantem, kMantem, kMantem, kMantem, 0, "(-) Desconto"},
    {B104, Op::Legenda, "lblOutrasDeducoes", kMantem, kMantem, kMantem, kMantem, 0, "(-) Outras Deduções/Abatimentos"},
    {B104, Op::Legenda, "lblOutrasDeducoes2", kMantem, kMantem, kMantem, kMantem, 0, "(-) Outras Deduções/Abatimentos"},
    {B104, Op::Legenda, "lblOutrasDeducoes3", kMantem, kMantem, kMantem, kMantem, 0, "(-) Outras Deduções/Abatimentos"},
    {B104, Op::Legenda, "lblValorMoraMulta", kMantem, kMantem, kMantem, kMantem, 0, "(+) Mora/Multa/Juros"},
    {B104, Op::Legenda, "lblMoraMulta2", kMantem, kMantem, kMantem, kMantem, 0, "(+) Mora/Multa/Juros"},
    {B104, Op::Legenda, "lblMoraMulta3", kMantem, kMantem, kMantem, kMantem, 0, "(+) Mora/Multa/Juros"},
    {B104, Op::Caixa, "txtInstrucoes", kMantem, kMantem, 500},
    {B104, Op::Caixa, "txtInstrucoes2", kMantem, 140, 500},
    {B104, Op::Caixa, "txtInstrucoes3", kMantem, kMantem, 500},
    {B104, Op::Fonte, "txtInstrucoes", kMantem, kMantem, kMantem, kMantem, 6},
    {B104, Op::Fonte, "txtInstrucoes2", kMantem, kMantem, kMantem, kMantem, 6},
    {B104, Op::Fonte, "txtInstrucoes3", kMantem, kMantem, kMantem, kMantem, 6},
    {B104, Op::Caixa, "imgCodigoBarras3", 21, 316, 413, 50},
    {B104, Op::Caixa, "lblReciboSacado", 581, 1, 125, 19},
    {B104, Op::Fonte, "lblReciboSacado", kMantem, kMantem, kMantem, kMantem, 9},
    {B104, Op::Remover, "txtLinhaDigitavel"},
    {B104, Op::Remover, "lblReciboPagador"},
    {B104, Op::Novo, "txtLinhaDigitavel4", 224, 16, 481, 19, 12, "", 'R', K::Campo, 'C'},
    {B104, Op::Novo, "QRMemo1", 43, 343, 633, 36, 7,
     "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
     "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
     "Ouvidoria: 0800 725 7474    www.caixa.gov.br",
     'R', K::Memo, 'C'},
    {B104, Op::Caixa, "QRShape1", 1, 380, 721, 2},
    {B104, Op::Caixa, "lblFichaCaixa", 222, 11, 483, 19},

    // Unregistered collection: the older vocabulary ("Cedente", "Sacado"), the instalment, the
    // beneficiary's address lines, no CIP; the payer's receipt laid out in full.
    {SR, Op::Legenda, "QRLabel8", kMantem, kMantem, kMantem, kMantem, 0, "Cedente"},
    {SR, Op::Legenda, "QRLabel9", kMantem, kMantem, kMantem, kMantem, 0, "Agência/Código Cedente"},
    {SR, Op::Legenda, "QRLabel10", kMantem, kMantem, kMantem, kMantem, 0, "Sacado"},
    {SR, Op::Caixa, "QRLabel7", 223, 15, 481, 19},
    {SR, Op::Caixa, "txtSacadoNomeEntrega", 3, 73, 291, 15},
    {SR, Op::Caixa, "txtNossoNumeroEntrega", 304, 73, 137, 13},
    {SR, Op::Caixa, "txtNomeBancoEntrega", 2, 5, 137, 29},
    {SR, Op::RemoverLogos, ""},
    {SR, Op::RemoverParte, "QRSubDetail1"},
    {SR, Op::AlturaBanda, "QRSubDetail1", kMantem, kMantem, kMantem, 388},
    {SR, Op::Novo, "txtNomeBanco", 0, 5, 136, 30, 10, "", 'R', K::Campo, 'C', true},
    {SR, Op::Novo, "txtCodigoBanco", 136, 5, 84, 30, 18, "", 'R', K::CodigoBanco, 'C', true},
    {SR, Op::Novo, "lblReciboSacado", 406, 14, 296, 19, 12, "Recibo do Sacado", 'R', K::Rotulo, 'R', false},
    {SR, Op::Novo, "QRLabel5", 225, 14, 285, 19, 12, "CNR - COBRANÇA NÃO REGISTRADA", 'R', K::Rotulo, 'R', false},
    {SR, Op::Novo, "lblParcela", 516, 36, 53, 11, 6, "Parcela", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblDataVencimento", 608, 36, 53, 11, 6, "Vencimento", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblLocalPagamento", 2, 37, 510, 19, 6, "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "txtLocalPagamento", 8, 46, 502, 15, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "txtParcela", 519, 46, 78, 17, 9, "", 'R', K::Campo, 'C', true},
    {SR, Op::Novo, "txtDataVencimento", 615, 46, 98, 17, 9, "", 'R', K::Campo, 'C', true},
    {SR, Op::Novo, "lblNomeCedente", 2, 61, 510, 11, 6, "Cedente", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblAgenciaCodigoCedente", 516, 61, 190, 11, 6, "Agência/Código Cedente", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtNomeCedente", 8, 71, 502, 15, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "txtAgenciaCodigoCedente", 510, 71, 179, 15, 8, "", 'R', K::Campo, 'R', false},
    {SR, Op::Novo, "txtCedenteRuaNumeroComplementoBairro", 8, 86, 475, 15, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "lbUsoBanco", 516, 86, 190, 13, 6, "Para Uso do Banco", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtCedenteCEPEstado", 8, 100, 475, 15, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "lblDataDocumento", 2, 114, 129, 11, 6, "Data de Emissão", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblNumeroDocumento", 132, 114, 95, 11, 6, "Número do Documento", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblEspecieDocumento", 234, 114, 69, 11, 6, "Espécie Doc.", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblAceite", 314, 114, 61, 11, 6, "Aceite", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblDataProcessamento", 386, 114, 117, 11, 6, "Data do Processamento", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblNossoNumero", 516, 114, 190, 13, 6, "Nosso Número", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtDataDocumento", 1, 126, 117, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtNumeroDocumento", 128, 126, 103, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtEspecieDocumento", 230, 126, 79, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtAceite", 310, 126, 71, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtDataProcessamento", 381, 126, 128, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtNossoNumero", 514, 126, 175, 15, 8, "nosso número", 'R', K::Rotulo, 'R', false},
    {SR, Op::Novo, "lblUsoBanco", 2, 139, 129, 11, 6, "Uso do Banco", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblCarteira", 132, 139, 45, 11, 6, "Carteira", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblEspecieMoeda", 184, 139, 47, 33, 6, "Espécie", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblValorDocumento", 516, 139, 101, 11, 6, "(=) Valor do Documento", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblQuantidadeMoeda", 233, 140, 54, 11, 6, "Quantidade", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblValorMoeda", 386, 140, 117, 13, 6, "Valor", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtValorDocumento", 512, 148, 177, 23, 9, "", 'R', K::Campo, 'R', true},
    {SR, Op::Novo, "txtUsoBanco", 8, 150, 117, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtCarteira", 128, 150, 53, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtEspecieMoeda", 179, 150, 52, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtQuantidadeMoeda", 230, 150, 153, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "txtValorMoeda", 381, 150, 128, 15, 8, "", 'R', K::Campo, 'C', false},
    {SR, Op::Novo, "lblInstrucoes", 2, 162, 510, 11, 6, "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do cedente.)", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "lblValorDescontoAbatimento", 516, 163, 190, 11, 6, "(-) Desconto/Abatimento", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtInstrucoes", 7, 174, 502, 105, 7, "", 'R', K::Memo, 'L', false},
    {SR, Op::Novo, "txtValorDescontoAbatimento", 510, 174, 179, 15, 8, "", 'R', K::Campo, 'R', false},
    {SR, Op::Novo, "QRLabel1", 516, 187, 190, 11, 6, "(-) Outras Deduções", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtValorDescontoAbatimentoB", 510, 198, 179, 15, 8, "", 'R', K::Campo, 'R', false},
    {SR, Op::Novo, "lblValorMoraMulta", 516, 211, 190, 11, 6, "(+) Mora/Multa", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtValorMoraMulta", 510, 222, 179, 15, 8, "", 'R', K::Campo, 'R', false},
    {SR, Op::Novo, "QRLabel2", 516, 236, 190, 11, 6, "(+) Outros Acréscimos", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtValorMoraMultaB", 510, 246, 179, 16, 8, "", 'R', K::Campo, 'R', false},
    {SR, Op::Novo, "lblValorCobrado", 516, 259, 190, 11, 6, "(=) Valor Cobrado", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtValorCobrado", 510, 270, 179, 15, 8, "", 'R', K::Campo, 'R', false},
    {SR, Op::Novo, "lblSacadoCPFCGC", 516, 283, 190, 11, 6, "CPF/CNPJ do Sacado", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtSacadoNome", 32, 286, 475, 15, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "lblSacado", 2, 288, 510, 11, 6, "Sacado", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtSacadoCPFCGC", 528, 294, 181, 25, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "txtSacadoRuaNumeroComplemento", 32, 300, 475, 15, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "lblCodigoBaixa", 516, 313, 190, 11, 6, "Código de Baixa", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtSacadoCEPBairroCidadeEstado", 32, 314, 475, 15, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "txtCodigoBaixa", 528, 324, 181, 16, 8, "", 'R', K::Campo, 'L', false},
    {SR, Op::Novo, "lblSacadoAvalista", 2, 328, 510, 11, 6, "Sacador / Avalista ", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtSacadoAvalistaNome", 70, 328, 306, 11, 6, "", 'R', K::Campo, 'L', true},
    {SR, Op::Novo, "txtSacadoAvalistaCPFCGC", 381, 328, 121, 11, 6, "", 'R', K::Campo, 'L', true},
    {SR, Op::Novo, "lblRecebidoComCheque", 8, 340, 233, 11, 6, "Recebimento através do cheque núm.                             do banco", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblAutenticacaoMecanica", 516, 341, 190, 11, 6, "Autenticação mecânica", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblRecebidoComChequeB", 8, 349, 233, 11, 6, "Esta quitação só terá validade após o pagamento do cheque pelo", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "lblRecebidoComChequeC", 8, 358, 233, 11, 6, "banco sacado.", 'R', K::Rotulo, 'L', false},
    {SR, Op::Novo, "regraHR0x35", 0, 35, 717, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR0x59", 0, 59, 716, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR1x83", 1, 83, 716, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR1x113", 1, 113, 716, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR1x138", 1, 138, 716, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR1x162", 1, 162, 716, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR512x186", 512, 186, 205, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR512x210", 512, 210, 205, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR512x234", 512, 234, 205, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR512x258", 512, 258, 205, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR1x282", 1, 282, 716, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHR0x340", 0, 340, 717, 1, 0, "", 'R', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraVR0x35", 0, 35, 1, 306, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVR603x35", 603, 35, 1, 25, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVR716x35", 716, 35, 1, 306, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVR511x36", 511, 36, 1, 246, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVR125x114", 125, 114, 1, 48, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVR229x114", 229, 114, 1, 48, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVR309x114", 309, 114, 1, 24, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVR382x114", 382, 114, 1, 48, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVR181x139", 181, 139, 1, 24, 0, "", 'R', K::RegraV, 'L', false},
    {SR, Op::Novo, "QRShape1", 1, 383, 721, 2, 0, "", 'R', K::Corte, 'L', false},
    {SR, Op::Novo, "imgNomeBancoEntrega", 17, 7, 108, 27, 0, "399", 'E', K::LogoNatural, 'L', false},
    {SR, Op::Novo, "imgNomeBancoEntregaReal", 2, 3, 136, 32, 0, "356", 'E', K::LogoEsticado, 'L', false},
    {SR, Op::Novo, "imgNomeBanco", 17, 6, 108, 27, 0, "399", 'R', K::LogoNatural, 'L', false},
    {SR, Op::Novo, "imgNomeBancoReal", 2, 2, 132, 32, 0, "356", 'R', K::LogoEsticado, 'L', false},
    {SR, Op::Novo, "imgNomeBanco2", 17, 2, 108, 27, 0, "399", 'F', K::LogoNatural, 'L', false},
    {SR, Op::Novo, "imgNomeBancoReal2", 2, 0, 133, 29, 0, "356", 'F', K::LogoEsticado, 'L', false},
    {SR, Op::Novo, "imgNomeBanco03", 17, 6, 108, 27, 0, "399", 'C', K::LogoNatural, 'L', false},
    {SR, Op::Novo, "imgNomeBancoReal3", 2, 2, 132, 32, 0, "356", 'C', K::LogoEsticado, 'L', false},
    {SR, Op::Remover, "QRLabel2"},
    {SR, Op::Remover, "txtCip2"},
    {SR, Op::Remover, "txtEnderecoCedente2"},
    {SR, Op::RemoverRegras, "QRFichaRegistro"},
    {SR, Op::Novo, "lblParcela2", 516, 33, 53, 11, 6, "Parcela", 'F', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtParcela2", 519, 43, 78, 18, 9, "", 'F', K::Campo, 'C', true},
    {SR, Op::Remover, "lblDataVencimento2"},
    {SR, Op::Novo, "lblDataVencimento2", 608, 33, 53, 11, 6, "Vencimento", 'F', K::Rotulo, 'L', false},
    {SR, Op::Remover, "txtDataVencimento2"},
    {SR, Op::Novo, "txtDataVencimento2", 615, 43, 98, 16, 9, "", 'F', K::Campo, 'C', true},
    {SR, Op::Remover, "txtLocalPagamento2"},
    {SR, Op::Novo, "txtLocalPagamento2", 8, 44, 502, 15, 8, "", 'F', K::Campo, 'L', false},
    {SR, Op::Remover, "lblNomeCedente2"},
    {SR, Op::Novo, "lblNomeCedente2", 3, 58, 510, 11, 6, "Cedente", 'F', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblAgenciaCodigoCedente2"},
    {SR, Op::Novo, "lblAgenciaCodigoCedente2", 516, 59, 190, 18, 6, "Agência/Código Cedente", 'F', K::Rotulo, 'L', false},
    {SR, Op::Remover, "txtNomeCedente2"},
    {SR, Op::Novo, "txtNomeCedente2", 8, 68, 502, 15, 8, "", 'F', K::Campo, 'L', false},
    {SR, Op::Remover, "txtAgenciaCodigoCedente2"},
    {SR, Op::Novo, "txtAgenciaCodigoCedente2", 517, 68, 179, 15, 8, "", 'F', K::Campo, 'R', false},
    {SR, Op::Remover, "lblDataDocumento2"},
    {SR, Op::Novo, "lblDataDocumento2", 3, 81, 129, 11, 6, "Data de Emissão", 'F', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblUsoBanco2"},
    {SR, Op::Novo, "lblUsoBanco2", 3, 105, 129, 11, 6, "Uso do Banco", 'F', K::Rotulo, 'L', false},
    {SR, Op::Remover, "txtUsoBanco2"},
    {SR, Op::Novo, "txtUsoBanco2", 8, 116, 117, 15, 8, "", 'F', K::Campo, 'C', false},
    {SR, Op::Remover, "txtInstrucoes2"},
    {SR, Op::Novo, "txtInstrucoes2", 8, 140, 502, 105, 7, "", 'F', K::Memo, 'L', false},
    {SR, Op::Remover, "lblOutrasDeducoes2"},
    {SR, Op::Novo, "QRLabel11", 516, 155, 190, 11, 6, "(-) Outras Deduções", 'F', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblOutrosAcrescimos2"},
    {SR, Op::Novo, "QRLabel13", 516, 202, 190, 11, 6, "(+) Outros Acréscimos", 'F', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblSacadoCPFCGC2"},
    {SR, Op::Novo, "lblSacadoCPFCGC2", 516, 249, 190, 11, 6, "CPF/CNPJ do Sacado", 'F', K::Rotulo, 'L', false},
    {SR, Op::Caixa, "txtSacadoNome2", 32, kMantem, 475},
    {SR, Op::Caixa, "txtSacadoRuaNumeroComplemento2", 32, kMantem, 475},
    {SR, Op::Remover, "txtSacadoCEPBairroCidadeEstado2"},
    {SR, Op::Novo, "txtSacadoCEPBairroCidadeEstado2", 31, 280, 475, 16, 8, "", 'F', K::Campo, 'L', false},
    {SR, Op::Remover, "lblSacado2"},
    {SR, Op::Novo, "lblSacado2", 3, 254, 510, 11, 6, "Sacado", 'F', K::Rotulo, 'L', false},
    {SR, Op::Novo, "regraHF0x30", 0, 30, 717, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF0x57", 0, 57, 716, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF1x80", 1, 80, 716, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF1x104", 1, 104, 716, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF1x128", 1, 128, 716, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF512x153", 512, 153, 205, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF512x176", 512, 176, 205, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF512x200", 512, 200, 205, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF512x224", 512, 224, 205, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF1x248", 1, 248, 716, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHF1x304", 1, 304, 716, 1, 0, "", 'F', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraVF603x30", 603, 30, 1, 28, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVF0x31", 0, 31, 1, 273, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVF512x31", 512, 31, 1, 217, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVF716x31", 716, 31, 1, 273, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVF126x81", 126, 81, 1, 48, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVF229x81", 229, 81, 1, 48, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVF309x81", 309, 81, 1, 24, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVF381x81", 381, 81, 1, 48, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVF180x105", 180, 105, 1, 24, 0, "", 'F', K::RegraV, 'L', false},
    {SR, Op::Remover, "QRLabel3"},
    {SR, Op::Remover, "txtCIP3"},
    {SR, Op::Remover, "txtEnderecoCedente3"},
    {SR, Op::RemoverRegras, "bandDetalhe"},
    {SR, Op::Remover, "txtLinhaDigitavel3"},
    {SR, Op::Novo, "txtLinhaDigitavel3", 224, 17, 481, 19, 12, "", 'C', K::Campo, 'C', false},
    {SR, Op::Novo, "lblParcela3", 516, 37, 53, 11, 6, "Parcela", 'C', K::Rotulo, 'L', false},
    {SR, Op::Novo, "txtParcela3", 519, 47, 78, 16, 9, "", 'C', K::Campo, 'C', true},
    {SR, Op::Remover, "lblDataVencimento3"},
    {SR, Op::Novo, "lblDataVencimento3", 608, 37, 53, 11, 6, "Vencimento", 'C', K::Rotulo, 'L', false},
    {SR, Op::Remover, "txtDataVencimento3"},
    {SR, Op::Novo, "txtDataVencimento3", 615, 47, 98, 16, 9, "", 'C', K::Campo, 'C', true},
    {SR, Op::Remover, "txtLocalPagamento3"},
    {SR, Op::Novo, "txtLocalPagamento3", 8, 48, 502, 15, 8, "", 'C', K::Campo, 'L', false},
    {SR, Op::Remover, "lblNomeCedente3"},
    {SR, Op::Novo, "lblNomeCedente3", 2, 61, 510, 11, 6, "Cedente", 'C', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblAgenciaCodigoCedente3"},
    {SR, Op::Novo, "lblAgenciaCodigoCedente3", 516, 61, 190, 11, 6, "Agência/Código Cedente", 'C', K::Rotulo, 'L', false},
    {SR, Op::Remover, "txtNomeCedente3"},
    {SR, Op::Novo, "txtNomeCedente3", 6, 72, 502, 15, 8, "", 'C', K::Campo, 'L', false},
    {SR, Op::Remover, "lblDataDocumento3"},
    {SR, Op::Novo, "lblDataDocumento3", 2, 85, 129, 11, 6, "Data de Emissão", 'C', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblUsoBanco3"},
    {SR, Op::Novo, "lblUsoBanco3", 2, 109, 129, 11, 6, "Uso do Banco", 'C', K::Rotulo, 'L', false},
    {SR, Op::Remover, "txtUsoBanco3"},
    {SR, Op::Novo, "txtUsoBanco3", 8, 120, 117, 15, 8, "", 'C', K::Campo, 'C', false},
    {SR, Op::Remover, "lblOutrasDeducoes3"},
    {SR, Op::Novo, "QRLabel3", 516, 159, 190, 11, 6, "(-) Outras Deduções", 'C', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblOutrosAcrescimos3"},
    {SR, Op::Novo, "QRLabel4", 516, 206, 190, 11, 6, "(+) Outros Acréscimos", 'C', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblSacadoCPFCGC3"},
    {SR, Op::Novo, "lblSacadoCPFCGC3", 516, 253, 190, 11, 6, "CPF/CNPJ do Sacado", 'C', K::Rotulo, 'L', false},
    {SR, Op::Remover, "lblSacado3"},
    {SR, Op::Novo, "lblSacado3", 2, 258, 510, 11, 6, "Sacado", 'C', K::Rotulo, 'L', false},
    {SR, Op::Caixa, "imgCodigoBarras3", 0, 316, 389, 49},
    {SR, Op::Novo, "regraHC0x36", 0, 36, 717, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC0x60", 0, 60, 716, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC0x84", 0, 84, 716, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC0x108", 0, 108, 716, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC0x132", 0, 132, 716, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC512x156", 512, 156, 205, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC512x180", 512, 180, 205, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC512x204", 512, 204, 205, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC512x228", 512, 228, 205, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC0x252", 0, 252, 716, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraHC0x309", 0, 309, 716, 1, 0, "", 'C', K::RegraH, 'L', false},
    {SR, Op::Novo, "regraVC0x37", 0, 37, 1, 273, 0, "", 'C', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVC512x37", 512, 37, 1, 216, 0, "", 'C', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVC603x37", 603, 37, 1, 24, 0, "", 'C', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVC716x37", 716, 37, 1, 273, 0, "", 'C', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVC125x85", 125, 85, 1, 48, 0, "", 'C', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVC229x85", 229, 85, 1, 47, 0, "", 'C', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVC309x85", 309, 85, 1, 24, 0, "", 'C', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVC381x85", 381, 85, 1, 48, 0, "", 'C', K::RegraV, 'L', false},
    {SR, Op::Novo, "regraVC180x109", 180, 109, 1, 24, 0, "", 'C', K::RegraV, 'L', false},

};

TRAlignment alinhamento(char a) {
    return a == 'C' ? TRAlignment::taCenter : a == 'R' ? TRAlignment::taRightJustify : TRAlignment::taLeftJustify;
}

// Short names of the banks with a logo on the form.
QString nomeCurto(const QString& codigo) {
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("399"), QStringLiteral("HSBC")},       {QStringLiteral("356"), QStringLiteral("Real")},
        {QStringLiteral("748"), QStringLiteral("Sicredi")},    {QStringLiteral("341"), QStringLiteral("Itaú")},
        {QStringLiteral("653"), QStringLiteral("Voiter")},     {QStringLiteral("033"), QStringLiteral("Santander")},
        {QStringLiteral("246"), QStringLiteral("ABC")},        {QStringLiteral("756"), QStringLiteral("Sicoob")},
        {QStringLiteral("707"), QStringLiteral("Daycoval")},   {QStringLiteral("224"), QStringLiteral("Fibra")},
        {QStringLiteral("212"), QStringLiteral("Original")},   {QStringLiteral("643"), QStringLiteral("Pine")},
        {QStringLiteral("329"), QStringLiteral("QI")},         {QStringLiteral("604"), QStringLiteral("Industrial")},
        {QStringLiteral("457"), QStringLiteral("UY3")},        {QStringLiteral("094"), QStringLiteral("Finaxis")},
        {QStringLiteral("021"), QStringLiteral("Banestes")},   {QStringLiteral("104"), QStringLiteral("Caixa")},
    };
    return nomes.value(codigo, codigo);
}

}  // namespace

QImage LogoBanco(const QString& codigo, int largura, int altura) {
    QImage img(qMax(largura, 1), qMax(altura, 1), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qMax(6, altura * 11 / 20));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(2, 0, img.width() - 4, img.height()), Qt::AlignCenter, codigo + QLatin1Char(' ') + nomeCurto(codigo));
    return img;
}

// Value fields drawn above the caption label that frames them.
constexpr const char* kAcimaDaLegenda[] = {
    "txtSacadoNome",          "txtSacadoNome2",          "txtSacadoNome3",          "txtLocalPagamento",
    "txtLocalPagamento2",     "txtLocalPagamento3",      "txtSacadoAvalistaNome",   "txtSacadoAvalistaNome3",
    "txtSacadoAvalistaCPFCGC", "txtSacadoAvalistaCPFCGC3", "txtEspecieMoeda",        "txtEspecieMoeda2",
    "txtEspecieMoeda3",
};

TBoleto::TBoleto(TModeloBoleto modelo) : Modelo(modelo) {
    Name = modelo == TModeloBoleto::Banco021 ? QStringLiteral("TBoleto021")
           : modelo == TModeloBoleto::Banco104 ? QStringLiteral("TBoleto104")
           : modelo == TModeloBoleto::SemRegistro ? QStringLiteral("TBoletoSemRegistro")
                                                  : QStringLiteral("TBoleto");
    Page.PaperSize = TRPaperSize::A4;
    Page.Orientation = TROrientation::poPortrait;
    Page.TopMargin = 5;
    Page.BottomMargin = 0;
    Page.LeftMargin = 10;
    Page.RightMargin = 10;
    PrintIfEmpty = true;
    QRBandComprovanteEntrega = AddBand(TRBandType::rbTitle, 187, QStringLiteral("QRBandComprovanteEntrega"));
    QRSubDetail1 = AddBand(TRBandType::rbSubDetail, 367, QStringLiteral("QRSubDetail1"));
    QRFichaRegistro = AddBand(TRBandType::rbSubDetail, 339, QStringLiteral("QRFichaRegistro"));
    bandDetalhe = AddBand(TRBandType::rbSummary, 378, QStringLiteral("bandDetalhe"));
    bandDetalhe->BeforePrint = [this](TRBand* b, bool& imprimir) { bandDetalheBeforePrint(b, imprimir); };

    for (const TComponente& c : kPadrao) adicionar(c);
    for (const TDiferenca& d : kDiferencas) {
        if (d.Modelo != Modelo) continue;
        const QString nome = QString::fromUtf8(d.Nome);
        switch (d.Operacao) {
        case Op::Remover: {
            TRComponent* c = FindComponent(nome);
            if (!c) throw std::logic_error("form difference names no component: " + nome.toStdString());
            c->Band()->Remove(c);
            break;
        }
        case Op::RemoverLogos:
            for (int b = 0; b < BandCount(); ++b)
                for (int i = Bands(b)->ComponentCount() - 1; i >= 0; --i)
                    if (!BancoDoLogo(Bands(b)->Components(i)).isEmpty()) Bands(b)->Remove(Bands(b)->Components(i));
            break;
        case Op::Caixa: {
            TRComponent* c = FindComponent(nome);
            if (!c) throw std::logic_error("form difference names no component: " + nome.toStdString());
            if (d.Left != kMantem) c->Left = d.Left;
            if (d.Top != kMantem) c->Top = d.Top;
            if (d.Width != kMantem) c->Width = d.Width;
            if (d.Height != kMantem) c->Height = d.Height;
            break;
        }
        case Op::Legenda:
            if (auto* m = dynamic_cast<TRMemo*>(FindComponent(nome))) m->Lines = QString::fromUtf8(d.Texto).split(u'\n');
            else Rotulo(nome)->Caption = QString::fromUtf8(d.Texto);
            break;
        case Op::Fonte:
            if (auto* t = dynamic_cast<TRCustomText*>(FindComponent(nome))) t->Font.Size = d.Fonte;
            break;
        case Op::Novo:
            adicionar(TComponente{d.Parte, d.Tipo, d.Nome, d.Left, d.Top, d.Width, d.Height, d.Fonte, d.Negrito,
                                  d.Alinhamento, d.Texto});
            if (d.Tipo == K::Memo) Memo(nome)->Lines = QString::fromUtf8(d.Texto).split(u'\n');
            break;
        case Op::AlturaBanda: FindBand(nome)->Height = d.Height; break;
        case Op::RemoverParte:
        case Op::RemoverRegras: {
            TRBand* b = FindBand(nome);
            for (int i = b->ComponentCount() - 1; i >= 0; --i)
                if (d.Operacao == Op::RemoverParte || b->Components(i)->Name.startsWith(QLatin1String("regra")))
                    b->Remove(b->Components(i));
            break;
        }
        }
    }
    for (const char* nome : kAcimaDaLegenda)
        if (TRComponent* c = FindComponent(QLatin1String(nome))) c->Band()->BringToFront(c);
}

void TBoleto::adicionar(const TComponente& c) {
    {
        TRBand* banda = c.Parte == 'E' ? QRBandComprovanteEntrega
                        : c.Parte == 'R' ? QRSubDetail1
                        : c.Parte == 'F' ? QRFichaRegistro
                                         : bandDetalhe;
        const QString nome = QString::fromUtf8(c.Nome);
        switch (c.Tipo) {
        case K::Rotulo:
        case K::Campo:
        case K::CodigoBanco: {
            auto* l = banda->Add<TRLabel>(nome);
            l->Caption = QString::fromUtf8(c.Texto);
            l->Font.Name = QStringLiteral("Arial");
            l->Font.Size = c.Fonte;
            l->Font.Bold = c.Negrito;
            l->Alignment = alinhamento(c.Alinhamento);
            l->Transparent = false;
            l->Color = Qt::white;
            if (c.Tipo == K::CodigoBanco) l->Frame.DrawLeft = l->Frame.DrawRight = true;
            l->SetBounds(c.Left, c.Top, c.Width, c.Height);
            break;
        }
        case K::Memo: {
            auto* m = banda->Add<TRMemo>(nome);
            m->Font.Name = QStringLiteral("Arial");
            m->Font.Size = c.Fonte;
            m->Alignment = alinhamento(c.Alinhamento);
            m->Transparent = false;
            m->Color = Qt::white;
            m->SetBounds(c.Left, c.Top, c.Width, c.Height);
            break;
        }
        case K::RegraH:
        case K::RegraV:
        case K::Corte: {
            auto* s = banda->Add<TRShape>(nome);
            s->Shape = c.Tipo == K::RegraH ? TRShapeType::stTopLine
                       : c.Tipo == K::RegraV ? TRShapeType::stRightLine
                                              : TRShapeType::stHorLine;
            if (c.Tipo == K::Corte) s->PenStyle = TRPenStyle::psDot;
            s->SetBounds(c.Left, c.Top, c.Width, c.Height);
            break;
        }
        case K::Barras: {
            auto* b = banda->Add<TRBarcode>(nome);
            b->BarcodeType = TRBarcodeType::bcInterleaved2of5;
            b->SetBounds(c.Left, c.Top, c.Width, c.Height);
            break;
        }
        case K::LogoNatural:
        case K::LogoEsticado:
        case K::LogoComoEsta: {
            auto* i = banda->Add<TRImage>(nome);
            const QString banco = QString::fromLatin1(c.Texto);
            i->Tag = banco.toInt();
            i->Picture = c.Tipo == K::LogoNatural ? LogoBanco(banco, c.Width, c.Height) : LogoBanco(banco, 136, 32);
            i->AutoSize = c.Tipo == K::LogoNatural;
            i->Stretch = c.Tipo == K::LogoEsticado;
            i->SetBounds(c.Left, c.Top, c.Width, c.Height);
            break;
        }
        }
    }
}

QString TBoleto::BancoDoLogo(const TRComponent* c) const {
    if (!dynamic_cast<const TRImage*>(c) || c->Tag <= 0) return {};
    return QString::number(c->Tag).rightJustified(3, QLatin1Char('0'));
}

void TBoleto::bandDetalheBeforePrint(TRBand*, bool&) {
    // The bars are laid out from the code when the band prints; nothing to repaint by hand.
}

}  // namespace boleto
