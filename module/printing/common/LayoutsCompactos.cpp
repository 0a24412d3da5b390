#include "module/printing/common/LayoutsCompactos.h"

#include "module/printing/common/ImprimeCompacto.h"

// The thirteen compact layouts: page area, item columns, continuation mark, document values,
// observation mode and footer of each plant's form.

namespace printing {

namespace {

// The report-query columns each group of layouts reads (item rows, document values, footers).
constexpr const char* kColunasWumbrek[] = {
    "DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "CONSIGNATARIO", "DESTINO", "NOTAS", "PONTO_EMBARQUE",
    "REMETENTE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF", "EMBARCADOR", "PLACA_VEICULO", "NUMERO_LACRE",
};
constexpr const char* kColunasCertificadoXemburoUbrancio[] = {
    "DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "CONSIGNATARIO", "DESTINO", "REMETENTE", "EMBARCADOR",
    "NOTAS", "PONTO_EMBARQUE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF", "PLACA_VEICULO", "NUMERO_LACRE",
};
constexpr const char* kColunasGuiaXemburoUbrancio[] = {
    "DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "CONSIGNATARIO", "DESTINO", "REMETENTE", "EMBARCADOR",
    "NOTAS", "PONTO_EMBARQUE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF", "PLACA_VEICULO", "NUMERO_LACRE", "CIDADE",
};
constexpr const char* kColunasOstrevi[] = {
    "DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "CONSIGNATARIO", "DESTINO", "REMETENTE", "EMBARCADOR",
    "NOTAS", "PONTO_EMBARQUE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF", "MEIO_TRANSPORTE", "NUMERO_LACRE", "CIDADE",
    "PRODUCAO_VALIDADE_PRODUTO",
};
constexpr const char* kColunasMuxetaFremosta[] = {
    "DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "CONSIGNATARIO", "DESTINO", "REMETENTE", "EMBARCADOR",
    "NOTAS", "PONTO_EMBARQUE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF", "MEIO_TRANSPORTE", "NUMERO_LACRE", "CIDADE",
    "OBSERVACAO_CERTIFICADO",
};
// The host form's footers read these.
constexpr const char* kColunasRodapeHost[] = {
    "DESCRICAO", "PESO", "QUANTIDADE", "NATUREZA_VOLUME", "CONSIGNATARIO", "DESTINO", "NOTAS", "PONTO_EMBARQUE",
    "REMETENTE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF", "EMBARCADOR", "MEIO_TRANSPORTE", "NUMERO_LACRE",
    "HORA_LACRE", "CIDADE", "DATA_EMISSAO", "OBSERVACAO_CERTIFICADO",
};

constexpr TGeometriaCompacta area(int linhaInicial, int linhas, TColunasItem colunas, const TRodapeCompacto* rodape,
                                  int linhasObservacao = 0, int limiteSeparador = 0) {
    return {linhaInicial, linhas, linhasObservacao ? linhasObservacao : linhas,
            limiteSeparador ? limiteSeparador : (linhasObservacao ? linhasObservacao : linhas), colunas, rodape};
}

}  // namespace

constexpr TLayoutCompacto kLayoutCertificadoSanitarioWumbrek = {
    .Rotina = "ImpressaoCertificadoSanitarioWumbrek",
    .MarcadorComestivel = 8641,
    .Escolha = egComestivel,
    .Geometria = {area(15, 10, {4, 72, 92, 9, 109}, &ImprimeRodapeCertificadoWumbrek),
                  area(12, 12, {4, 76, 96, 9, 113}, &ImprimeRodapeCertificadoWumbrek)},
    .MarcaItens = lmLinhaAtual,
    .MarcaObservacao = lmLinhaAtual,
    .ColunaMarca = 124,
    .Valores = vdConsignatarioColuna,
    .Modo = moBlocoTexto,
    .Juncao = "",
    .LarguraBloco = 132,
    .ColunaBloco = 4,
    .Colunas = kColunasWumbrek,
};

constexpr TLayoutCompacto kLayoutGuiaTransitoWumbrek = {
    .Rotina = "ImpressaoGuiaTransitoWumbrek",
    .MarcadorComestivel = 8637,
    .Geometria = {area(15, 10, {5, 77, 97, 9, 114}, &ImprimeRodapeGuiaWumbrek)},
    .MarcaItens = lmLinhaAtual,
    .MarcaObservacao = lmLinhaAtual,
    .ColunaMarca = 125,
    .Valores = vdConsignatarioColuna,
    .Modo = moBlocoTexto,
    .Juncao = "",
    .LarguraBloco = 132,
    .ColunaBloco = 5,
    .Colunas = kColunasWumbrek,
};

constexpr TLayoutCompacto kLayoutCertificadoSanitarioXemburo = {
    .Rotina = "ImpressaoCertificadoSanitarioXemburo",
    .MarcadorComestivel = 8936,
    .Geometria = {area(14, 10, {5, 78, 95, 9, 111}, &ImprimeRodapeCertificadoXemburo)},
    .MarcaItens = lmLinhaAtual,
    .MarcaObservacao = lmLinhaAtual,
    .ColunaMarca = 125,
    .Valores = vdEdicoes,
    .Modo = moBlocoTexto,
    .Juncao = " ",
    .LarguraBloco = 132,
    .ColunaBloco = 5,
    .Colunas = kColunasCertificadoXemburoUbrancio,
};

constexpr TLayoutCompacto kLayoutCertificadoSanitarioUbrancio = {
    .Rotina = "ImpressaoCertificadoSanitarioUbrancio",
    .MarcadorComestivel = 8992,
    .Geometria = {area(12, 11, {7, 75, 95, 9, 120}, &ImprimeRodapeCertificadoUbrancio)},
    .MarcaItens = lmLinhaAtual,
    .MarcaObservacao = lmLinhaAtual,
    .ColunaMarca = 125,
    .Valores = vdEdicoes,
    .CorteConsignatario = 34,
    .Modo = moBlocoTexto,
    .Juncao = " ",
    .LarguraBloco = 130,
    .ColunaBloco = 7,
    .Colunas = kColunasCertificadoXemburoUbrancio,
};

constexpr TLayoutCompacto kLayoutGuiaTransitoXemburo = {
    .Rotina = "ImpressaoGuiaTransitoXemburo",
    .Escolha = egModeloRodape,
    .Geometria = {area(15, 9, {8, 70, 90, 9, 110}, &ImprimeRodapeGuiaXemburo),
                  area(16, 12, {8, 70, 90, 9, 114}, &ImprimeRodapeGuiaXemburoModelo1)},
    .MarcaItens = lmLinhaAtual,
    .MarcaObservacao = lmLinhaAtual,
    .ColunaMarca = 125,
    .Valores = vdEdicoes,
    .Modo = moBlocoTexto,
    .Juncao = "",
    .LarguraBloco = 128,
    .ColunaBloco = 8,
    .Colunas = kColunasGuiaXemburoUbrancio,
};

// Both values of ModeloRodape print the same Ubrancio guide.
constexpr TLayoutCompacto kLayoutGuiaTransitoUbrancio = {
    .Rotina = "ImpressaoGuiaTransitoUbrancio",
    .Geometria = {area(12, 12, {13, 75, 95, 9, 119}, &ImprimeRodapeGuiaUbrancio)},
    .MarcaItens = lmLinhaAtual,
    .MarcaObservacao = lmLinhaAtual,
    .ColunaMarca = 125,
    .Valores = vdEdicoes,
    .Modo = moBlocoTexto,
    .Juncao = "",
    .LarguraBloco = 125,
    .ColunaBloco = 13,
    .Colunas = kColunasGuiaXemburoUbrancio,
};

// The mark of a page ended between rows goes beside the last row (or its validity line); one
// ended by the observation, on line 37, the line past the page area.
constexpr TLayoutCompacto kLayoutCertificadoSanitarioOstrevi = {
    .Rotina = "ImpressaoCertificadoSanitarioOstrevi",
    .Geometria = {area(15, 22, {7, 93, 113, 12, 130}, &ImprimeRodapeCertificadoOstrevi)},
    .MarcaItens = lmUltimaLinhaItem,
    .MarcaObservacao = lmLinhaAtual,
    .ColunaMarca = 135,
    .Valores = vdEdicoes,
    .MarcadorLotes = 6111,
    .LinhaValidade = true,
    .ColunaValidade = 7,
    .LarguraValidade = 150,
    .Modo = moBlocoTexto,
    .Partes = poMemo,
    .Juncao = "",
    .LarguraBloco = 150,
    .ColunaBloco = 7,
    .Colunas = kColunasOstrevi,
};

// Rows fill 21 lines of the area; the observation and the filler lines fill 22.
constexpr TLayoutCompacto kLayoutGuiaTransitoOstrevi = {
    .Rotina = "ImpressaoGuiaTransitoOstrevi",
    .Geometria = {area(15, 21, {7, 93, 113, 9, 130}, &ImprimeRodapeGuiaOstrevi, 22)},
    .MarcaItens = lmLinhaAtual,
    .MarcaObservacao = lmLinhaAtual,
    .ColunaMarca = 135,
    .Valores = vdEdicoes,
    .LinhaValidade = true,
    .ColunaValidade = 7,
    .LarguraValidade = 150,
    .Modo = moBlocoTexto,
    .Partes = poMemo,
    .Juncao = "",
    .LarguraBloco = 150,
    .ColunaBloco = 7,
    .Colunas = kColunasOstrevi,
};

constexpr TLayoutCompacto kLayoutGuiaTransitoMuxetaFremosta = {
    .Rotina = "ImpressaoGuiaTransitoMuxetaFremosta",
    .Geometria = {area(11, 12, {2, 68, 92, 9, 108}, &ImprimeRodapeGuiaMuxetaFremosta)},
    .Valores = vdEdicoes,
    .Modo = moLinhasMemo,
    .LarguraSeparador = 76,
    .ColunaSeparador = 2,
    .ColunaObservacao = 6,
    .Colunas = kColunasMuxetaFremosta,
};

constexpr TLayoutCompacto kLayoutGuiaTransitoMuxeta = {
    .Rotina = "ImpressaoGuiaTransitoMuxeta",
    .Geometria = {area(11, 12, {10, 68, 92, 9, 108}, nullptr)},
    .RodapeHost = RodapeEscolhidoGuiaMuxeta,
    .Valores = vdConsignatarioColuna,
    .Modo = moLinhasMemo,
    .LarguraSeparador = 73,
    .ColunaSeparador = 8,
    .ColunaObservacao = 6,
    .Colunas = kColunasRodapeHost,
};

constexpr TLayoutCompacto kLayoutGuiaTransitoHelvorn = {
    .Rotina = "Impressao_Guia_Transito_Helvorn",
    .Geometria = {area(13, 9, {10, 71, 92, 9, 108}, nullptr)},
    .RodapeHost = RodapeEscolhidoGuiaHelvorn,
    .Valores = vdConsignatarioEdicao,
    .Modo = moLinhasMemo,
    .LarguraSeparador = 73,
    .ColunaSeparador = 8,
    .ColunaObservacao = 6,
    .Colunas = kColunasRodapeHost,
};

// Under "METODO_C" (read once, at the start) every column of the rows, the observation and the
// marks stands ten columns further left.
constexpr TLayoutCompacto kLayoutCertificadoSanitarioHelvorn = {
    .Rotina = "Impressao_Certificado_Sanitario_Helvorn",
    .Geometria = {area(12, 10, {20, 98, 117, 12, 137}, nullptr)},
    .RodapeHost = RodapeCertificadoHelvorn,
    .MarcaItens = lmUltimaLinhaItem,
    .MarcaObservacao = lmUltimaLinhaItem,
    .ColunaMarca = 140,
    .MarcaFinalizado = true,
    .DeslocamentoMetodoC = -10,
    .Valores = vdConsignatarioColuna,
    .MarcadorLotes = 6111,
    .Modo = moTresLinhas,
    .LarguraSeparador = 89,
    .ColunaSeparador = 15,
    .ColunaObservacao = 15,
    .Colunas = kColunasRodapeHost,
};

// The form's footer starts on line 27: rows, separator and memo lines take lines 15 to 26 of a
// page, and an empty memo gets its separator only on the first nine.
constexpr TLayoutCompacto kLayoutGuiaTransitoOvrika = {
    .Rotina = "Impressao_Guia_Transito_Ovrika",
    .Geometria = {area(15, 12, {7, 80, 101, 9, 117}, nullptr, 12, 9)},
    .RodapeHost = RodapeLacreOvrika,
    .Valores = vdConsignatarioAparado,
    .Modo = moLinhasMemo,
    .LarguraSeparador = 73,
    .ColunaSeparador = 6,
    .ColunaObservacao = 6,
    .JuntaObservacaoPedido = true,
    .Colunas = kColunasRodapeHost,
};

void ImpressaoCertificadoSanitarioWumbrek(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutCertificadoSanitarioWumbrek);
}
void ImpressaoGuiaTransitoWumbrek(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutGuiaTransitoWumbrek);
}
void ImpressaoCertificadoSanitarioXemburo(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutCertificadoSanitarioXemburo);
}
void ImpressaoGuiaTransitoXemburo(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutGuiaTransitoXemburo);
}
void ImpressaoCertificadoSanitarioUbrancio(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutCertificadoSanitarioUbrancio);
}
void ImpressaoGuiaTransitoUbrancio(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutGuiaTransitoUbrancio);
}
void Impressao_Certificado_Sanitario_Helvorn(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutCertificadoSanitarioHelvorn);
}
void Impressao_Guia_Transito_Helvorn(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutGuiaTransitoHelvorn);
}
void ImpressaoGuiaTransitoMuxeta(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutGuiaTransitoMuxeta);
}
void Impressao_Guia_Transito_Ovrika(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutGuiaTransitoOvrika);
}
void ImpressaoCertificadoSanitarioOstrevi(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutCertificadoSanitarioOstrevi);
}
void ImpressaoGuiaTransitoOstrevi(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutGuiaTransitoOstrevi);
}
void ImpressaoGuiaTransitoMuxetaFremosta(TF_CertificadoInspecao*& F_CertificadoInspecao) {
    ImprimeCompacto(F_CertificadoInspecao, kLayoutGuiaTransitoMuxetaFremosta);
}

}  // namespace printing
