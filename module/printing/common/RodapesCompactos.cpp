#include "module/printing/common/LayoutsCompactos.h"

// The footers nested in the compact layouts, as the plants' forms are measured: line and
// column of each item (absolute), the items a variant moves or leaves out, and the few rules
// in which the footers differ. A footer starts at LinhaAtual = LinhaInicial + LinhasPorPagina;
// Passos is how far it moves LinhaAtual (the continuation mark of a page end goes there).

namespace printing {

namespace {

constexpr TElementoRodape kCertificadoWumbrek[] = {
    {irNotas, {25, 22}},          {irSerie, {25, 55}},          {irTotalPeso, {25, 72}},
    {irTotalQuantidade, {25, 92}}, {irGraus, {25, 109}},         {irPontoEmbarque, {27, 33}},
    {irRemetente, {27, 89}},       {irMarca, {28, 33}},          {irConsignatario, {28, 89}},
    {irOrigem, {29, 33}},          {irEmbarcador, {29, 89}},     {irTransporte, {30, 33}},
    {irDestino, {30, 89}},         {irHoraLacre, {31, 33}},      {irNumeroLacre, {31, 89}},
    {irVias, {33, 71}},            {irCidade, {35, 62}},         {irDia, {35, 94}},
    {irMes, {35, 107}},            {irAno, {35, 130}},
};
// The inedible form: totals four columns right, no shipping point, brand, origin, transport,
// copies or city, and its own date columns.
constexpr TVarianteRodape kCertificadoWumbrekNaoComestivel[] = {
    {irTotalPeso, crNaoComestivel, {25, 76}},       {irTotalQuantidade, crNaoComestivel, {25, 96}},
    {irGraus, crNaoComestivel, {25, 113}},          {irPontoEmbarque, crNaoComestivel, {}},
    {irMarca, crNaoComestivel, {}},                 {irOrigem, crNaoComestivel, {}},
    {irTransporte, crNaoComestivel, {}},            {irVias, crNaoComestivel, {}},
    {irCidade, crNaoComestivel, {}},                {irDia, crNaoComestivel, {35, 75}},
    {irMes, crNaoComestivel, {35, 103}},            {irAno, crNaoComestivel, {35, 121}},
};

constexpr TElementoRodape kGuiaWumbrek[] = {
    {irNotas, {26, 20}},          {irSerie, {26, 53}},          {irTotalPeso, {26, 77}},
    {irTotalQuantidade, {26, 97}}, {irGraus, {26, 114}},         {irPontoEmbarque, {28, 34}},
    {irRemetente, {28, 90}},       {irMarca, {29, 34}},          {irConsignatario, {29, 90}},
    {irOrigem, {30, 34}},          {irEmbarcador, {30, 90}},     {irTransporte, {31, 34}},
    {irDestino, {31, 90}},         {irHoraLacre, {32, 34}},      {irNumeroLacre, {32, 90}},
    {irVias, {34, 70}},            {irDia, {36, 95}},            {irMes, {36, 108}},
    {irAno, {36, 131}},
};

constexpr TElementoRodape kCertificadoXemburo[] = {
    {irNotas, {24, 20}},          {irSerie, {24, 54}},          {irTotalPeso, {24, 78}},
    {irTotalQuantidade, {24, 95}}, {irGraus, {24, 111}},         {irPontoEmbarque, {26, 25}},
    {irRemetente, {26, 93}},       {irMarca, {27, 24}},          {irConsignatario, {27, 94}},
    {irOrigem, {28, 28}},          {irEmbarcador, {28, 93}},     {irTransporte, {29, 25}},
    {irDestino, {29, 92}},         {irHoraLacre, {30, 29}},      {irNumeroLacre, {30, 93}},
    {irVias, {31, 61}},            {irDia, {33, 95}},            {irMes, {33, 105}},
    {irAno, {33, 134}},
};

constexpr TElementoRodape kCertificadoUbrancio[] = {
    {irNotas, {24, 25}},          {irSerie, {24, 55}},          {irTotalPeso, {24, 75}},
    {irTotalQuantidade, {24, 95}}, {irGraus, {24, 120}},         {irPontoEmbarque, {26, 25}},
    {irRemetente, {26, 87}},       {irMarca, {27, 23}},          {irConsignatario, {27, 89}},
    {irOrigem, {28, 32}},          {irEmbarcador, {28, 88}},     {irTransporte, {29, 25}},
    {irDestino, {29, 84}},         {irHoraLacre, {30, 32}},      {irNumeroLacre, {30, 87}},
    {irVias, {31, 64}},            {irDia, {34, 87}},            {irMes, {34, 95}},
    {irAno, {34, 132}},
};

// Model 0: "RODOVIARIO" and the document's shipper share the transport line.
constexpr TElementoRodape kGuiaXemburo[] = {
    {irNotas, {25, 25}},          {irSerie, {25, 57}},          {irTotalPeso, {25, 70}},
    {irTotalQuantidade, {25, 90}}, {irGraus, {25, 110}},         {irPontoEmbarque, {27, 32}},
    {irRemetente, {27, 92}},       {irMarca, {28, 30}},          {irConsignatario, {28, 97}},
    {irOrigem, {29, 37}},          {irEmbarcador, {29, 95}},     {irTransporte, {30, 30}},
    {irEmbarcadorTransporte, {30, 55}}, {irDestino, {30, 90}},   {irHoraLacre, {31, 39}},
    {irNumeroLacre, {31, 92}},     {irVias, {33, 78}},           {irCidade, {35, 50}},
    {irDia, {35, 95}},             {irMes, {35, 108}},           {irAno, {35, 134}},
};

constexpr TElementoRodape kGuiaXemburoModelo1[] = {
    {irNotas, {29, 32}},          {irSerie, {29, 63}},          {irTotalPeso, {29, 70}},
    {irTotalQuantidade, {29, 90}}, {irGraus, {29, 114}},         {irPontoEmbarque, {31, 27}},
    {irRemetente, {31, 98}},       {irMarca, {33, 26}},          {irConsignatario, {33, 103}},
    {irOrigem, {35, 35}},          {irEmbarcador, {35, 102}},    {irTransporte, {37, 28}},
    {irDestino, {37, 97}},         {irHoraLacre, {39, 36}},      {irNumeroLacre, {39, 100}},
    {irVias, {41, 75}},            {irCidade, {49, 50}},         {irDia, {49, 92}},
    {irMes, {49, 103}},            {irAno, {49, 134}},
};

constexpr TElementoRodape kGuiaUbrancio[] = {
    {irNotas, {24, 33}},          {irSerie, {24, 64}},          {irTotalPeso, {24, 75}},
    {irTotalQuantidade, {24, 95}}, {irGraus, {24, 119}},         {irPontoEmbarque, {25, 36}},
    {irRemetente, {25, 100}},      {irMarca, {26, 34}},          {irConsignatario, {26, 104}},
    {irOrigem, {27, 44}},          {irEmbarcador, {27, 102}},    {irTransporte, {28, 36}},
    {irDestino, {28, 97}},         {irHoraLacre, {29, 45}},      {irNumeroLacre, {29, 101}},
    {irVias, {30, 87}},            {irCidade, {33, 38}},         {irDia, {33, 84}},
    {irMes, {33, 95}},             {irAno, {33, 132}},
};
// The brand typed on the transfer-split tab stands four columns left of the report's.
constexpr TVarianteRodape kGuiaUbrancioMarca[] = {
    {irMarca, crDesdobramento, {26, 30}},
};

// Lines 38 to 51, below the page area, whatever line the rows reached.
constexpr TElementoRodape kOstrevi[] = {
    {irNotas, {38, 20}},         {irSerie, {38, 78}},          {irTotalPeso, {38, 93}},
    {irGraus, {38, 130}},        {irPontoEmbarque, {41, 29}},  {irRemetente, {41, 96}},
    {irMarca, {42, 28}},         {irConsignatario, {42, 98}},  {irOrigem, {43, 35}},
    {irEmbarcador, {43, 95}},    {irTransporte, {44, 28}},     {irDestino, {44, 93}},
    {irHoraLacre, {45, 43}},     {irNumeroLacre, {46, 25}},    {irVias, {47, 94}},
    {irCidade, {51, 67}},        {irDia, {51, 115}},           {irMes, {51, 124}},
    {irAno, {51, 152}},
};

constexpr TElementoRodape kGuiaMuxetaFremosta[] = {
    {irNotas, {24, 20}},          {irSerie, {24, 50}},          {irTotalPeso, {24, 68}},
    {irTotalQuantidade, {24, 91}}, {irGraus, {24, 107}},         {irPontoEmbarque, {26, 21}},
    {irRemetente, {26, 84}},       {irMarca, {27, 20}},          {irConsignatario, {27, 85}},
    {irOrigem, {28, 22}},          {irRotuloSIF, {28, 28}},      {irListaSIF, {28, 33}},
    {irEmbarcador, {28, 84}},      {irTransporte, {29, 20}},     {irDestino, {29, 79}},
    {irHoraLacre, {30, 31}},       {irNumeroLacre, {30, 83}},    {irVias, {31, 59}},
    {irCidade, {35, 40}},          {irDia, {35, 81}},            {irMes, {35, 91}},
    {irAno, {36, 120}},
};
// Under "METODO_C": the SIF list with commas and no label, copies four columns left, the
// order's certificate observation, and the place and date one line higher.
constexpr TVarianteRodape kGuiaMuxetaFremostaMetodoC[] = {
    {irRotuloSIF, crMetodoC, {}},          {irListaSIF, crMetodoC, {28, 47}},
    {irVias, crMetodoC, {31, 55}},         {irObservacao1, crMetodoC, {32, 10}},
    {irObservacao2, crMetodoC, {33, 10}},  {irCidade, crMetodoC, {34, 20}},
    {irDia, crMetodoC, {34, 70}},          {irMes, crMetodoC, {34, 90}},
    {irAno, crMetodoC, {34, 115}},
};

}  // namespace

constexpr TRodapeCompacto ImprimeRodapeCertificadoWumbrek = {
    .Nome = "ImprimeRodapeCertificadoWumbrek",
    .Elementos = kCertificadoWumbrek,
    .Variantes = kCertificadoWumbrekNaoComestivel,
    .Passos = 0,
    .PassosNaoComestivel = 1,
    .Remetente = fpRegistroAtual,
    .Embarcador = fpRegistroAtual,
    .Vias = rvSempre,
    .Cidade = rcEmpresaVirgula30,
    .DataHoje = true,
    .ReabreSIF = true,
};

constexpr TRodapeCompacto ImprimeRodapeGuiaWumbrek = {
    .Nome = "ImprimeRodapeGuiaWumbrek",
    .Elementos = kGuiaWumbrek,
    .Passos = 1,
    .PassosNaoComestivel = 1,
    .Remetente = fpRegistroAtual,
    .Embarcador = fpRegistroAtual,
    .Vias = rvSempre,
    .DataHoje = true,
    .ReabreSIF = true,
};

constexpr TRodapeCompacto ImprimeRodapeCertificadoXemburo = {
    .Nome = "ImprimeRodapeCertificadoXemburo",
    .Elementos = kCertificadoXemburo,
    .Passos = 1,
    .PassosNaoComestivel = 1,
};

constexpr TRodapeCompacto ImprimeRodapeCertificadoUbrancio = {
    .Nome = "ImprimeRodapeCertificadoUbrancio",
    .Elementos = kCertificadoUbrancio,
    .Passos = 2,
    .PassosNaoComestivel = 2,
    .CorteConsignatario = 34,
};

constexpr TRodapeCompacto ImprimeRodapeGuiaXemburo = {
    .Nome = "ImprimeRodapeGuiaXemburo",
    .Elementos = kGuiaXemburo,
    .Passos = 2,
    .PassosNaoComestivel = 2,
    .Embarcador = fpRegistroAtual,
    .Transporte = rtRodoviario,
    .Cidade = rcRelatorioVirgula24,
};

constexpr TRodapeCompacto ImprimeRodapeGuiaXemburoModelo1 = {
    .Nome = "ImprimeRodapeGuiaXemburoModelo1",
    .Elementos = kGuiaXemburoModelo1,
    .Passos = 2,
    .PassosNaoComestivel = 2,
    .Cidade = rcRelatorioVirgula24,
};

constexpr TRodapeCompacto ImprimeRodapeGuiaUbrancio = {
    .Nome = "ImprimeRodapeGuiaUbrancio",
    .Elementos = kGuiaUbrancio,
    .Variantes = kGuiaUbrancioMarca,
    .CorteConsignatario = 34,
    .Cidade = rcRelatorioVirgula24,
};

constexpr TRodapeCompacto ImprimeRodapeCertificadoOstrevi = {
    .Nome = "ImprimeRodapeCertificadoOstrevi",
    .Elementos = kOstrevi,
    .Origem = roSomenteMetodoC,
    .Transporte = rtMeioTransporte,
    .Cidade = rcRelatorio24,
    .FormatoAno = "yyyy",
};

constexpr TRodapeCompacto ImprimeRodapeGuiaOstrevi = {
    .Nome = "ImprimeRodapeGuiaOstrevi",
    .Elementos = kOstrevi,
    .Origem = roSomenteMetodoC,
    .Transporte = rtMeioTransporte,
    .Cidade = rcRelatorio24,
    .FormatoAno = "yyyy",
    .ReabreSIF = true,
};

constexpr TRodapeCompacto ImprimeRodapeGuiaMuxetaFremosta = {
    .Nome = "ImprimeRodapeGuiaMuxetaFremosta",
    .Elementos = kGuiaMuxetaFremosta,
    .Variantes = kGuiaMuxetaFremostaMetodoC,
    .Origem = roSomenteMetodoC,
    .Transporte = rtMeioTransporte,
    .Cidade = rcRelatorio24,
    .FormatoAno = "yyyy",
    .FormatoAnoMetodoC = "yy",
    .MascaraQuantidade = ",0.00",
    .ReabreSIF = true,
    .TotaisDoFormularioMetodoC = true,
};

}  // namespace printing
