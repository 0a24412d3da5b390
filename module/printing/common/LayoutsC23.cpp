#include "module/printing/common/LayoutsC23.h"

#include "module/printing/common/ImprimeC23.h"

namespace printing {

namespace {

using C = ConteudoC23;
using K = CondicaoC23;
using D = DesdobramentoC23;
constexpr int c17 = print::comp17;
constexpr int c20 = print::comp20;
constexpr int nor = print::normal;
constexpr int pad = kPassoPadrao;

template <size_t N>
constexpr TabelaC23 tabela(const CelulaC23 (&celulas)[N]) { return {celulas, int(N)}; }
template <size_t N>
constexpr int quantos(const char* const (&)[N]) { return int(N); }

// ---- Dravena certificate (RDprint1)

const CelulaC23 kItemCertDravena[] = {
    {0, 6, c17, C::Descricao}, {0, 68, c17, C::Peso, K::Sempre, 15},
    {0, 92, c17, C::Quantidade, K::Sempre, 10}, {0, 110, c17, C::NaturezaVolume},
};
const CelulaC23 kRodapeCertDravena[] = {
    {25, 22, c17, C::Notas},
    {25, 52, c17, C::Serie},
    {25, 68, c17, C::TotalPeso, K::SoFinal, 15},
    {25, 92, c17, C::TotalQuantidade, K::SoFinal, 10},
    {27, 90, c17, C::Remetente, K::Sempre, 0, 0, D::Remetente},
    {28, 28, c17, C::MarcaFantasia, K::Sempre, 0, 0, D::Marca},
    {28, 90, c17, C::Consignatario},
    {29, 35, c17, C::EstabelecimentoOrigem, K::Sempre, 0, 0, D::Estabelecimento},
    {29, 90, c17, C::Embarcador, K::Sempre, 0, 0, D::Embarcador},
    {30, 52, c17, C::Placa},
    {30, 90, c17, C::Destino},
    {31, 35, c17, C::HoraLacre},
    {31, 90, c17, C::NumeroLacre},
    {33, 71, pad, C::Vias, K::ViasAcimaDeZero},
    {35, 54, nor, C::PontoEmbarque, K::Sempre, 0, 21, D::PontoEmbarque},
    {35, 92, nor, C::Dia},
    {35, 102, nor, C::Mes},
    {35, 132, nor, C::AnoCurto},
};

// ---- Dravena_Para certificate

const CelulaC23 kItemPara[] = {
    {0, 4, c17, C::Descricao}, {0, 66, c17, C::Peso, K::Sempre, 15},
    {0, 85, c17, C::Quantidade, K::Sempre, 10}, {0, 108, c17, C::NaturezaVolume},
};
const CelulaC23 kRodapeCertPara[] = {
    {30, 23, c17, C::Notas},
    {30, 53, c17, C::Serie},
    {30, 66, c17, C::TotalPeso, K::Sempre, 15},
    {30, 85, c17, C::TotalQuantidade, K::Sempre, 10},
    {32, 88, c17, C::Remetente, K::Sempre, 0, 0, D::Remetente},
    {33, 88, c17, C::Consignatario},
    {34, 36, c17, C::EstabelecimentoOrigem, K::Sempre, 0, 0, D::Estabelecimento},
    {34, 88, c17, C::Embarcador, K::ExcetoAntesTerceiro, 0, 0, D::Embarcador},
    {34, 88, c17, C::SifEmpresaNomeEmpresa, K::SoAntesTerceiro},
    {35, 50, c17, C::Placa},
    {35, 88, c17, C::Destino},
    {36, 35, c17, C::HoraLacre},
    {36, 88, c17, C::NumeroLacre},
    {40, 75, nor, C::Dia},
    {40, 98, nor, C::Mes},
    {40, 125, nor, C::AnoLongo},
};

// ---- Yendrav guide

const CelulaC23 kItemGuia70[] = {
    {0, 6, c17, C::Descricao}, {0, 70, c17, C::Peso, K::Sempre, 15},
    {0, 90, c17, C::Quantidade, K::Sempre, 9}, {0, 110, c17, C::NaturezaVolume},
};
const CelulaC23 kRodapeYendrav[] = {
    {24, 25, c17, C::Notas},
    {24, 52, c17, C::Serie},
    {24, 70, c17, C::TotalPeso, K::Sempre, 15},
    {24, 90, c17, C::TotalQuantidade, K::Sempre, 9},
    {24, 110, c17, C::Temperatura},
    {27, 31, c17, C::PontoEmbarque, K::Sempre, 0, 21, D::PontoEmbarque},
    {27, 90, c17, C::RemetenteRegistro, K::Sempre, 0, 0, D::Remetente},
    {28, 25, c17, C::MarcaYendrav, K::Sempre, 0, 0, D::Marca},
    {28, 90, c17, C::Consignatario},
    {29, 35, c17, C::EstabelecimentoOrigem, K::Sempre, 0, 0, D::Estabelecimento},
    {29, 90, c17, C::EmbarcadorRegistro, K::Sempre, 0, 0, D::Embarcador},
    {30, 50, c17, C::Placa},
    {30, 90, c17, C::Destino},
    {31, 39, c17, C::HoraLacre},
    {31, 90, c17, C::LacreSif},
    {32, 80, c17, C::ViasTexto},
    {35, 33, nor, C::CidadeEmpresa, K::Sempre, 30},
    {35, 88, nor, C::Dia},
    {35, 99, nor, C::Mes},
    {35, 126, nor, C::AnoCurto},
};

// ---- Dravena guide

const CelulaC23 kRodapeGuiaDravena[] = {
    {25, 22, c17, C::Notas},
    {25, 52, c17, C::Serie},
    {25, 70, c17, C::TotalPeso, K::Sempre, 15},
    {25, 90, c17, C::TotalQuantidade, K::Sempre, 9},
    {25, 110, c17, C::Temperatura},
    {27, 90, c17, C::RemetenteComSif, K::Sempre, 0, 0, D::Remetente},
    {28, 25, c17, C::MarcaFantasia, K::Sempre, 0, 0, D::Marca},
    {28, 90, c17, C::Consignatario},
    {29, 35, c17, C::EstabelecimentoOrigem, K::Sempre, 0, 0, D::Estabelecimento},
    {29, 90, c17, C::EmbarcadorComSif, K::Sempre, 0, 0, D::Embarcador},
    {30, 50, c17, C::Placa},
    {30, 90, c17, C::Destino},
    {31, 35, c17, C::HoraLacre},
    {31, 90, c17, C::LacreSif},
    {35, 54, nor, C::PontoEmbarque, K::Sempre, 0, 21, D::PontoEmbarque},
    {35, 91, nor, C::Dia},
    {35, 103, nor, C::Mes},
    {35, 132, nor, C::AnoCurto},
};

// ---- Dravena_Para guide

const CelulaC23 kItemGuiaPara[] = {
    {0, 4, c17, C::Descricao}, {0, 66, c17, C::Peso, K::Sempre, 15},
    {0, 85, c17, C::Quantidade, K::Sempre, 9}, {0, 108, c17, C::NaturezaVolume},
};
const CelulaC23 kRodapeGuiaPara[] = {
    {30, 23, c17, C::Notas, K::ExcetoEntreLinhasMemo},
    {30, 27, c17, C::Notas, K::SoEntreLinhasMemo},
    {30, 53, c17, C::Serie, K::ExcetoEntreLinhasMemo},
    {30, 50, c17, C::Serie, K::SoEntreLinhasMemo},
    {30, 66, c17, C::TotalPeso, K::Sempre, 15},
    {30, 85, c17, C::TotalQuantidade, K::Sempre, 10},
    {30, 108, c17, C::Temperatura},
    {32, 88, c17, C::RemetenteComSif, K::Sempre, 0, 0, D::Remetente},
    {33, 88, c17, C::Consignatario},
    {34, 90, c17, C::EmbarcadorComSif, K::Sempre, 0, 0, D::Embarcador},
    {35, 50, c17, C::Placa},
    {35, 88, c17, C::Destino},
    {36, 35, c17, C::HoraLacre},
    {36, 88, c17, C::LacreSif},
    {40, 75, nor, C::Dia},
    {40, 98, nor, C::Mes},
    {40, 125, nor, C::AnoLongo},
};

// ---- Praxilo certificate (RDprint1, 44 x 94 at 10 cpi)

const CelulaC23 kItemPraxilo[] = {
    {0, 4, c17, C::Descricao, K::Sempre, 0, 50}, {0, 55, pad, C::Peso, K::Sempre, 10},
    {0, 66, pad, C::Quantidade, K::Sempre, 7}, {0, 78, pad, C::NaturezaVolume},
};
const CelulaC23 kRodapePraxilo[] = {
    {24, 12, pad, C::Notas},
    {24, 45, pad, C::Serie},
    {24, 75, pad, C::Graus},
    {26, 18, pad, C::Remetente},
    {26, 56, pad, C::Consignatario},
    {27, 17, pad, C::NomeClienteSif},
    {28, 23, pad, C::NomeClienteFixo},
    {28, 56, pad, C::NomeEmpresa},
    {29, 18, pad, C::Placa},
    {29, 53, pad, C::Destino},
    {30, 24, pad, C::HoraLacre},
    {31, 13, pad, C::NumeroLacre},
    {32, 55, pad, C::ViasTexto, K::ViasAcimaDeZero},
    {34, 47, c17, C::PontoEmbarque, K::Sempre, 0, 21},
    {34, 66, pad, C::Dia},
    {34, 71, pad, C::Mes},
    {34, 89, pad, C::AnoCurto},
};

// ---- Lorvasi guide (RDprint2, 68 lines at 8 lpi)

const CelulaC23 kItemLorvasi[] = {
    {0, 4, c17, C::Descricao}, {0, 73, c17, C::Peso, K::Sempre, 15},
    {0, 95, c17, C::NumeroVolumes, K::Sempre, 9}, {0, 115, c17, C::Embalagem},
};
const CelulaC23 kRodapeLorvasi[] = {
    {39, 19, c17, C::Notas},
    {39, 56, c17, C::Serie},
    {39, 73, c17, C::TotalPeso, K::Sempre, 15},
    {39, 95, c17, C::TotalQuantidade, K::Sempre, 10},
    {42, 23, c20, C::PontoEmbarque},
    {42, 84, c20, C::Remetente},
    {44, 23, c20, C::NomeClienteFixo},
    {44, 88, c20, C::Consignatario},
    {46, 33, c20, C::SifFixo},
    {46, 88, c20, C::Embarcador},
    {48, 26, c20, C::MeioTransporte},
    {48, 84, c20, C::Destino},
    {50, 23, c20, C::HoraLacre},
    {50, 84, c20, C::LacreSif, K::SeLacre},
    {51, 71, c17, C::Vias},
    {54, 66, c17, C::Cidade, K::Sempre, 0, 20},
    {54, 97, c17, C::Dia},
    {54, 107, c17, C::Mes},
    {54, 127, c17, C::AnoLongo},
};

// ---- columns read

const char* const kColCertDravena[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO", "DESTINO",
                                       "SIF_EMPRESA", "REMETENTE", "NOME_FANTASIA", "ESTABELECIMENTO_ORIGEM", "PLACA_VEICULO",
                                       "NUMERO_LACRE", "PONTO_EMBARQUE", "DATA_EMISSAO"};
const char* const kColCertPara[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO", "DESTINO",
                                    "SIF_EMPRESA", "REMETENTE", "ESTABELECIMENTO_ORIGEM", "PLACA_VEICULO", "NUMERO_LACRE",
                                    "DATA_EMISSAO"};
const char* const kColYendrav[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO", "DESTINO",
                                   "REMETENTE", "EMBARCADOR", "ESTABELECIMENTO_ORIGEM", "PONTO_EMBARQUE", "PLACA_VEICULO",
                                   "NUMERO_LACRE", "SIF", "CODIGO_EMPRESA", "DATA_EMISSAO", "OBSERVACAO_CERTIFICADO"};
const char* const kColGuiaDravena[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO",
                                       "DESTINO", "SIF_EMPRESA", "NOME_FANTASIA", "REMETENTE", "EMBARCADOR",
                                       "ESTABELECIMENTO_ORIGEM", "PONTO_EMBARQUE", "PLACA_VEICULO", "NUMERO_LACRE", "SIF",
                                       "DATA_EMISSAO", "OBSERVACAO_CERTIFICADO"};
const char* const kColGuiaPara[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO", "DESTINO",
                                    "SIF_EMPRESA", "REMETENTE", "EMBARCADOR", "PLACA_VEICULO", "NUMERO_LACRE", "SIF",
                                    "DATA_EMISSAO", "OBSERVACAO_CERTIFICADO"};
const char* const kColPraxilo[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "REMETENTE", "CONSIGNATARIO",
                                   "DESTINO", "SIF", "PLACA_VEICULO", "NUMERO_LACRE", "PONTO_EMBARQUE", "CODIGO_EMPRESA"};
const char* const kColLorvasi[] = {"DESCRICAO", "PESO", "NUMERO_VOLUMES", "EMBALAGEM", "NOTAS", "PONTO_EMBARQUE", "REMETENTE",
                                   "EMBARCADOR", "CONSIGNATARIO", "DESTINO", "MEIO_TRANSPORTE", "NUMERO_LACRE", "SIF", "CIDADE",
                                   "CODIGO_EMPRESA", "OBSERVACAO_CERTIFICADO"};

using M = ModoObservacaoC23;

}  // namespace

//                                           rotina, cert, RDprint1, linhas, colunas, 8 lpi, passo,
//                                           LinhaInicial, LinhasPorPagina, marca (coluna, +linha, fonte), data,
//                                           partes, desdobramento só preenchido, observação, fechamento pelo texto,
//                                           asteriscos (n, coluna, fonte), pedaço/linha (largura, coluna, fonte),
//                                           rótulo, justifica, graus após o 3º, temperatura, dobra sem trim
const TLayoutC23 kLayoutCertificadoSanitarioDravena = {
    "Impressao_Certificado_Sanitario_Dravena", true, true, 0, 0, false, print::S17cpp, 15, 10, 124, 0, c17,
    DataC23::EdicaoOuEmissao, PartesC23::CertificadoDravena, false, M::PedacosCorridos, false, 73, 6, nor, 126, 6, c17,
    0, false, false, 6, false, tabela(kItemCertDravena), tabela(kRodapeCertDravena), kColCertDravena,
    quantos(kColCertDravena)};

const TLayoutC23 kLayoutCertificadoSanitarioDravenaPara = {
    "Impressao_Certificado_Sanitario_Dravena_Para", true, false, 0, 0, false, print::S17cpp, 15, 14, 122, 0, c17,
    DataC23::EdicaoOuEmissao, PartesC23::CertificadoDravena, false, M::TresPedacos, true, 73, 4, nor, 126, 4, c17, 0,
    false, true, 4, false, tabela(kItemPara), tabela(kRodapeCertPara), kColCertPara, quantos(kColCertPara)};

const TLayoutC23 kLayoutGuiaTransitoYendrav = {
    "Impressao_Guia_Transito_Yendrav", false, false, 0, 0, false, print::S17cpp, 14, 10, 0, 0, c17,
    DataC23::EmissaoSeFaturamento, PartesC23::GuiaYendrav, true, M::LinhasMemo, false, 74, 6, nor, 72, 12, c17, 6,
    false, false, 0, false, tabela(kItemGuia70), tabela(kRodapeYendrav), kColYendrav, quantos(kColYendrav)};

const TLayoutC23 kLayoutGuiaTransitoDravena = {
    "Impressao_Guia_Transito_Dravena", false, false, 0, 0, false, print::S17cpp, 15, 10, 0, 0, c17,
    DataC23::EdicaoOuEmissao, PartesC23::GuiaDravena, false, M::LinhasMemo, false, 74, 6, nor, 72, 12, c17, 6, true,
    false, 0, false, tabela(kItemGuia70), tabela(kRodapeGuiaDravena), kColGuiaDravena, quantos(kColGuiaDravena)};

const TLayoutC23 kLayoutGuiaTransitoDravenaPara = {
    "Impressao_Guia_Transito_Dravena_Para", false, false, 0, 0, false, print::S17cpp, 15, 14, 0, 0, c17,
    DataC23::EdicaoOuEmissao, PartesC23::GuiaDravena, false, M::LinhasMemo, false, 74, 4, nor, 72, 10, nor, 4, true,
    false, 0, false, tabela(kItemGuiaPara), tabela(kRodapeGuiaPara), kColGuiaPara, quantos(kColGuiaPara)};

const TLayoutC23 kLayoutCertificadoSanitarioPraxilo = {
    "Impressao_Certificado_Sanitario_Praxilo", true, true, 44, 94, false, print::S10cpp, 12, 10, 4, 1, pad,
    DataC23::EdicaoOuFaturamento, PartesC23::CertificadoPraxilo, false, M::TresPedacos, true, 90, 3, pad, 86, 4, pad, 0,
    false, false, 0, false, tabela(kItemPraxilo), tabela(kRodapePraxilo), kColPraxilo, quantos(kColPraxilo)};

const TLayoutC23 kLayoutGuiaTransitoLorvasi = {
    "Impressao_Guia_Transito_Lorvasi", false, false, 68, 0, true, print::S17cpp, 19, 19, 0, 0, c17,
    DataC23::EdicaoOuFaturamento, PartesC23::GuiaLorvasi, false, M::LinhasMemo, false, 78, 2, nor, 74, 8, c17, 4, true,
    false, 0, true, tabela(kItemLorvasi), tabela(kRodapeLorvasi), kColLorvasi, quantos(kColLorvasi)};

void Impressao_Certificado_Sanitario_Dravena(hostforms::TF_CertificadoInspecao*& F) { ImprimeC23(F, kLayoutCertificadoSanitarioDravena); }
void Impressao_Certificado_Sanitario_Dravena_Para(hostforms::TF_CertificadoInspecao*& F) { ImprimeC23(F, kLayoutCertificadoSanitarioDravenaPara); }
void Impressao_Guia_Transito_Yendrav(hostforms::TF_CertificadoInspecao*& F) { ImprimeC23(F, kLayoutGuiaTransitoYendrav); }
void Impressao_Guia_Transito_Dravena(hostforms::TF_CertificadoInspecao*& F) { ImprimeC23(F, kLayoutGuiaTransitoDravena); }
void Impressao_Guia_Transito_Dravena_Para(hostforms::TF_CertificadoInspecao*& F) { ImprimeC23(F, kLayoutGuiaTransitoDravenaPara); }
void Impressao_Certificado_Sanitario_Praxilo(hostforms::TF_CertificadoInspecao*& F) { ImprimeC23(F, kLayoutCertificadoSanitarioPraxilo); }
void Impressao_Guia_Transito_Lorvasi(hostforms::TF_CertificadoInspecao*& F) { ImprimeC23(F, kLayoutGuiaTransitoLorvasi); }

}  // namespace printing
