#include "module/printing/common/LayoutsC1.h"

#include "module/printing/common/ImprimeC1.h"

#include <iterator>

namespace printing {

namespace {

using C = ConteudoC1;
using K = CondicaoC1;
constexpr print::TTipoFonte c17 = print::comp17;
constexpr print::TTipoFonte nor = print::normal;

template <size_t N>
constexpr TabelaC1 tabela(const CelulaC1 (&celulas)[N]) { return {celulas, int(N)}; }
template <size_t N>
constexpr int quantos(const char* const (&)[N]) { return int(N); }

// ---- item rows

const CelulaC1 kItemCertificado[] = {
    {0, 9, c17, C::Descricao}, {0, 76, c17, C::Peso, K::Sempre, 15},
    {0, 97, c17, C::Quantidade, K::Sempre, 10}, {0, 110, c17, C::NaturezaVolume},
};
const CelulaC1 kItemGuia[] = {
    {0, 5, c17, C::Descricao}, {0, 76, c17, C::Peso, K::Sempre, 15},
    {0, 96, c17, C::Quantidade, K::Sempre, 9}, {0, 115, c17, C::NaturezaVolume},
};
const CelulaC1 kItemGuiaTireloNorte[] = {
    {0, 9, c17, C::Descricao}, {0, 76, c17, C::Peso, K::Sempre, 15},
    {0, 97, c17, C::Quantidade, K::Sempre, 9}, {0, 110, c17, C::NaturezaVolume},
};

// ---- footers

const CelulaC1 kRodapeCertificadoTirelo[] = {
    {24, 22, c17, C::Notas},           {24, 52, c17, C::Serie},
    {24, 76, c17, C::TotalPeso, K::Sempre, 15}, {24, 97, c17, C::TotalQuantidade, K::Sempre, 10},
    {24, 116, c17, C::Graus},          {26, 86, c17, C::Remetente},
    {27, 86, c17, C::Consignatario},   {28, 86, c17, C::Embarcador},
    {29, 29, c17, C::MeioTransporte},  {29, 86, c17, C::Destino},
    {30, 30, c17, C::HoraLacre},       {30, 86, c17, C::NumeroLacre},
    {31, 61, c17, C::Vias},            {34, 76, nor, C::Dia},
    {34, 86, nor, C::Mes},             {34, 126, nor, C::AnoCurto},
};

const CelulaC1 kRodapeCertificadoTireloNorte[] = {
    {24, 22, c17, C::Notas},           {24, 52, c17, C::Serie},
    {24, 76, c17, C::TotalPeso, K::Sempre, 15}, {24, 96, c17, C::TotalQuantidade, K::Sempre, 10},
    {24, 116, c17, C::Graus},          {26, 86, c17, C::RemetenteRegistro},
    {27, 86, c17, C::Consignatario},   {28, 30, c17, C::NomeEmpresa, K::SoPaginaCheia},
    {28, 86, c17, C::NomeEmpresa},     {29, 29, c17, C::MeioTransporte},
    {29, 86, c17, C::Destino},         {30, 30, c17, C::HoraLacre},
    {30, 86, c17, C::NumeroLacre},     {31, 61, c17, C::Vias},
    {34, 76, nor, C::Dia},             {34, 86, nor, C::Mes},
    {34, 126, nor, C::AnoCurto},
};

// The Norvaka certificate's cells are the Tirelo certificate's; its sender and shipper are
// resolved without the transfer box, which the layout does not read.
const CelulaC1 (&kRodapeCertificadoNorvaka)[std::size(kRodapeCertificadoTirelo)] = kRodapeCertificadoTirelo;

const CelulaC1 kRodapeGuiaTirelo[] = {
    {27, 18, c17, C::Notas},           {27, 58, c17, C::Serie},
    {27, 76, c17, C::TotalPeso, K::Sempre, 15}, {27, 96, c17, C::TotalQuantidade, K::Sempre, 9},
    {27, 122, c17, C::Graus},          {29, 28, c17, C::PontoEmbarque},
    {29, 84, c17, C::Remetente},       {31, 28, c17, C::CarimboOficial},
    {31, 84, c17, C::Consignatario},   {32, 35, c17, C::EstabelecimentoOuSif},
    {32, 86, c17, C::Embarcador},      {34, 33, c17, C::MeioTransporte},
    {34, 86, c17, C::TextoDiversos, K::SeDiversos}, {34, 84, c17, C::DestinoRegistro, K::SeNaoDiversos},
    {35, 35, c17, C::HoraLacre},       {35, 84, c17, C::LacreSif},
    {37, 74, c17, C::Vias, K::ViasAcimaDeZero}, {39, 72, c17, C::Cidade},
    {39, 98, nor, C::Dia},             {39, 110, nor, C::Mes},
    {39, 128, nor, C::AnoLongo},
};

const CelulaC1 kRodapeGuiaNorvaka[] = {
    {27, 18, c17, C::Notas},           {27, 58, c17, C::Serie},
    {27, 76, c17, C::TotalPeso, K::Sempre, 15}, {27, 96, c17, C::TotalQuantidade, K::Sempre, 9},
    {27, 122, c17, C::Graus},          {29, 28, c17, C::PontoEmbarque},
    {29, 84, c17, C::Remetente},       {31, 28, c17, C::CarimboOficial},
    {31, 84, c17, C::Consignatario},   {32, 35, c17, C::EstabelecimentoOuSif},
    {32, 86, c17, C::Embarcador},      {34, 33, c17, C::MeioTransporte},
    {34, 86, c17, C::TextoDiversos, K::SeDiversos}, {34, 84, c17, C::DestinoRegistro, K::SeNaoDiversos},
    {35, 35, c17, C::HoraLacre},       {35, 84, c17, C::LacreSif},
    {37, 74, c17, C::Vias},            {39, 98, nor, C::Dia},
    {39, 110, nor, C::Mes},            {39, 128, nor, C::AnoLongo},
};

const CelulaC1 kRodapeGuiaTireloNorte[] = {
    {24, 22, c17, C::Notas},           {24, 52, c17, C::Serie},
    {24, 76, c17, C::TotalPeso, K::Sempre, 15}, {24, 96, c17, C::TotalQuantidade, K::Sempre, 10},
    {24, 116, c17, C::Graus},          {26, 86, c17, C::RemetenteRegistro},
    {27, 86, c17, C::Consignatario},   {28, 30, c17, C::EstabelecimentoOrigem, K::SeNaoVazioExcetoPaginaCheia},
    {28, 24, c17, C::EstabelecimentoOrigem, K::SoPaginaCheia},
    {28, 86, c17, C::EmbarcadorRegistro}, {29, 28, c17, C::MeioTransporte},
    {29, 86, c17, C::Destino},         {30, 30, c17, C::HoraLacre},
    {30, 86, c17, C::LacreSif},        {31, 61, c17, C::Vias},
    {34, 78, nor, C::Dia},             {34, 88, nor, C::Mes},
    {34, 128, nor, C::AnoCurto},
};

// ---- columns each layout reads of its query

const char* const kColunasBase[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO",
                                    "DESTINO", "REMETENTE", "EMBARCADOR", "MEIO_TRANSPORTE", "NUMERO_LACRE"};
const char* const kColunasGuia[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO",
                                    "DESTINO", "REMETENTE", "EMBARCADOR", "MEIO_TRANSPORTE", "NUMERO_LACRE",
                                    "PONTO_EMBARQUE", "ESTABELECIMENTO_ORIGEM", "SIF", "CIDADE"};
const char* const kColunasNorvaka[] = {"DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "NOTAS", "CONSIGNATARIO",
                                       "DESTINO", "REMETENTE", "EMBARCADOR", "MEIO_TRANSPORTE", "NUMERO_LACRE",
                                       "QTDE_ITEM_NOTA", "OBSERVACAO_CERTIFICADO"};

}  // namespace

const TLayoutC1 kLayoutCertificadoSanitarioTirelo = {
    "Impressao_Certificado_Sanitario_Tirelo", true, FonteDadosC1::Relatorio, 11, 12, false,
    MarcaContinuaC1::LinhaUltimoItem, DataC1::Hoje, RemetenteC1::Regra, true, false, ModoObservacaoC1::A,
    73, 9, nor, 9, tabela(kItemCertificado), tabela(kRodapeCertificadoTirelo), kColunasBase, quantos(kColunasBase)};

const TLayoutC1 kLayoutCertificadoSanitarioTireloNorte = {
    "Impressao_Certificado_Sanitario_TireloNorte", true, FonteDadosC1::PedidosSelecionadosPorNota, 11, 12, true,
    MarcaContinuaC1::LinhaUltimoItem, DataC1::Hoje, RemetenteC1::DoRegistro, false, false, ModoObservacaoC1::A,
    73, 9, nor, 9, tabela(kItemCertificado), tabela(kRodapeCertificadoTireloNorte), kColunasBase,
    quantos(kColunasBase)};

const TLayoutC1 kLayoutCertificadoSanitarioNorvaka = {
    "Impressao_Certificado_Sanitario_Norvaka", true, FonteDadosC1::PorNotaObservacao, 11, 12, true,
    MarcaContinuaC1::LinhaSeguinte, DataC1::EdicaoOuServidor, RemetenteC1::RegraOuEdicao, false, true,
    ModoObservacaoC1::B, 126, 9, c17, 9, tabela(kItemCertificado), tabela(kRodapeCertificadoNorvaka),
    kColunasNorvaka, quantos(kColunasNorvaka)};

const TLayoutC1 kLayoutGuiaTransitoTirelo = {
    "Impressao_Guia_Transito_Tirelo", false, FonteDadosC1::GuiaFaixaNotas, 12, 15, false, MarcaContinuaC1::Nenhuma,
    DataC1::EdicaoOuHoje, RemetenteC1::RegraOuEdicao, true, true, ModoObservacaoC1::C, 74, 5, nor, 5,
    tabela(kItemGuia), tabela(kRodapeGuiaTirelo), kColunasGuia, quantos(kColunasGuia)};

const TLayoutC1 kLayoutGuiaTransitoTireloNorte = {
    "Impressao_Guia_Transito_TireloNorte", false, FonteDadosC1::Relatorio, 11, 12, false, MarcaContinuaC1::Nenhuma,
    DataC1::Hoje, RemetenteC1::DoRegistro, false, false, ModoObservacaoC1::D, 74, 9, nor, 9,
    tabela(kItemGuiaTireloNorte), tabela(kRodapeGuiaTireloNorte), kColunasGuia, quantos(kColunasGuia)};

const TLayoutC1 kLayoutGuiaTransitoNorvaka = {
    "Impressao_Guia_Transito_Norvaka", false, FonteDadosC1::PedidosSelecionadosPorNota, 12, 15, true,
    MarcaContinuaC1::Nenhuma, DataC1::Hoje, RemetenteC1::Regra, false, false, ModoObservacaoC1::E, 74, 5, nor, 9,
    tabela(kItemGuia), tabela(kRodapeGuiaNorvaka), kColunasGuia, quantos(kColunasGuia)};

void Impressao_Certificado_Sanitario_Tirelo(hostforms::TF_CertificadoInspecao*& F) { ImprimeC1(F, kLayoutCertificadoSanitarioTirelo); }
void Impressao_Certificado_Sanitario_TireloNorte(hostforms::TF_CertificadoInspecao*& F) { ImprimeC1(F, kLayoutCertificadoSanitarioTireloNorte); }
void Impressao_Certificado_Sanitario_Norvaka(hostforms::TF_CertificadoInspecao*& F) { ImprimeC1(F, kLayoutCertificadoSanitarioNorvaka); }
void Impressao_Guia_Transito_Tirelo(hostforms::TF_CertificadoInspecao*& F) { ImprimeC1(F, kLayoutGuiaTransitoTirelo); }
void Impressao_Guia_Transito_TireloNorte(hostforms::TF_CertificadoInspecao*& F) { ImprimeC1(F, kLayoutGuiaTransitoTireloNorte); }
void Impressao_Guia_Transito_Norvaka(hostforms::TF_CertificadoInspecao*& F) { ImprimeC1(F, kLayoutGuiaTransitoNorvaka); }

}  // namespace printing
