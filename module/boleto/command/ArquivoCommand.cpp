#include "module/boleto/command/ArquivoCommand.h"

#include "module/boleto/Cobranca.h"
#include "module/boleto/LoteTitulos.h"
#include "module/boleto/command/TituloJson.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QFile>
#include <QRegularExpression>

#include <ostream>

namespace boletojson {
namespace {

using namespace boleto;

const char kUsoRemessa[] =
    "uso: erp-host boleto remessa --titles LISTA.json --out ARQUIVO [--layout cnab240|cnab400]\n"
    "                             [--teste] [--numero N] [--data dd/mm/aaaa]\n"
    "  Grava o arquivo remessa de uma lista de títulos em JSON (os nomes de propriedades de\n"
    "  --title) e escreve os registros e títulos gravados.\n";
const char kUsoPdf[] =
    "uso: erp-host boleto pdf --title ARQUIVO.json [--imagem PNG] [--ficha PNG] [--preview]\n"
    "  Grava o boleto do título em PDF (escreve o caminho), e as figuras do boleto e da ficha de\n"
    "  compensação quando pedidas; --preview mostra a visualização (exige uma tela).\n";
const char kUsoRetorno[] =
    "uso: erp-host boleto retorno ARQUIVO [--relatorio]\n"
    "  Lê um arquivo retorno e escreve a cobrança e seus títulos em JSON, ou o relatório da\n"
    "  cobrança.\n";

std::string utf8(const QString& s) { return s.toStdString(); }

int erro(std::ostream& err, const QString& mensagem) {
    err << "erp-host boleto: " << utf8(mensagem) << '\n';
    return 1;
}

int uso(std::ostream& err, const char* texto, const QString& mensagem) {
    err << texto;
    return erro(err, mensagem);
}

// The value of `--nome VALOR` or `--nome=VALOR` at args[i]; advances i past it.
bool opcao(const QStringList& args, qsizetype& i, const char* nome, QString& valor) {
    const QString chave = QLatin1String(nome);
    if (args[i] == chave && i + 1 < args.size()) {
        valor = args[++i];
        return true;
    }
    if (args[i].startsWith(chave + u'=')) {
        valor = args[i].mid(chave.size() + 1);
        return true;
    }
    return false;
}

Json lerJson(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw base::Exception(QStringLiteral("não foi possível ler %1: %2").arg(arquivo, f.errorString()));
    const QByteArray bytes = f.readAll();
    try {
        return Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const Json::exception& e) {
        throw base::Exception(QStringLiteral("%1 não é um JSON válido: %2").arg(arquivo, QString::fromUtf8(e.what())));
    }
}

std::string data(TDateTime d) { return utf8(base::ToQDate(d).toString(QStringLiteral("yyyy-MM-dd"))); }

void poeData(Json& j, const char* nome, TDateTime d) {
    if (d != 0) j[nome] = data(d);
}

void poeValor(Json& j, const char* nome, TCurrency v) { j[nome] = utf8(v.ToString()); }

}  // namespace

Json TituloLidoJson(const TTitulo& t) {
    Json conta;
    conta["Banco"]["Codigo"] = utf8(t.Banco().Codigo());
    conta["CodigoAgencia"] = utf8(t.Cedente.ContaBancaria.CodigoAgencia);
    conta["DigitoAgencia"] = utf8(t.Cedente.ContaBancaria.DigitoAgencia);
    conta["NumeroConta"] = utf8(t.Cedente.ContaBancaria.NumeroConta);
    conta["DigitoConta"] = utf8(t.Cedente.ContaBancaria.DigitoConta);
    Json cedente;
    cedente["Nome"] = utf8(t.Cedente.Nome);
    cedente["TipoInscricao"] = utf8(NomeEnum(t.Cedente.TipoInscricao));
    cedente["NumeroCPFCGC"] = utf8(t.Cedente.NumeroCPFCGC);
    cedente["CodigoCedente"] = utf8(t.Cedente.CodigoCedente);
    cedente["ContaBancaria"] = std::move(conta);
    Json j;
    j["TipoOcorrencia"] = utf8(NomeEnum(t.TipoOcorrencia));
    j["MotivoRejeicaoComando"] = utf8(t.MotivoRejeicaoComando);
    j["Cedente"] = std::move(cedente);
    j["Sacado"]["Nome"] = utf8(t.Sacado.Nome);
    j["SeuNumero"] = utf8(t.SeuNumero);
    j["NossoNumero"] = utf8(t.NossoNumero);
    j["Carteira"] = utf8(t.Carteira);
    j["EspecieDocumento"] = utf8(NomeEnum(t.EspecieDocumento));
    poeData(j, "DataVencimento", t.DataVencimento);
    poeData(j, "DataCredito", t.DataCredito);
    poeValor(j, "ValorDocumento", t.ValorDocumento);
    poeValor(j, "ValorDespesaCobranca", t.ValorDespesaCobranca);
    poeValor(j, "ValorAbatimento", t.ValorAbatimento);
    poeValor(j, "ValorDesconto", t.ValorDesconto);
    poeValor(j, "ValorMoraJuros", t.ValorMoraJuros);
    poeValor(j, "ValorIOF", t.ValorIOF);
    poeValor(j, "ValorOutrasDespesas", t.ValorOutrasDespesas);
    poeValor(j, "ValorOutrosCreditos", t.ValorOutrosCreditos);
    return j;
}

void LerTitulos(const Json& json, TTituloList& titulos) {
    if (!json.is_array()) throw base::Exception(QStringLiteral("esperada uma lista de títulos ([{...}, ...])"));
    if (json.empty()) throw base::Exception(QStringLiteral("a lista de títulos está vazia"));
    for (size_t i = 0; i < json.size(); ++i) {
        TTitulo t;
        try {
            LerTitulo(json[i], t);
        } catch (const base::Exception& e) {
            throw base::Exception(QStringLiteral("título %1: %2").arg(i + 1).arg(e.Message()));
        }
        titulos.Add(t);
    }
}

int ComandoRemessa(const QStringList& args, std::ostream& out, std::ostream& err) {
    QString lista, saida, layout, numero, dataTexto;
    bool teste = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kUsoRemessa;
            return 0;
        }
        if (opcao(args, i, "--titles", lista) || opcao(args, i, "--out", saida) || opcao(args, i, "--layout", layout) ||
            opcao(args, i, "--numero", numero) || opcao(args, i, "--data", dataTexto))
            continue;
        if (a == QLatin1String("--teste")) {
            teste = true;
            continue;
        }
        return uso(err, kUsoRemessa, QStringLiteral("argumento inesperado \"%1\"").arg(a));
    }
    if (lista.isEmpty() || saida.isEmpty())
        return uso(err, kUsoRemessa, QStringLiteral("informe a lista com --titles e o arquivo com --out"));

    TCobranca cob;
    cob.NomeArquivo = saida;
    cob.TipoMovimento = teste ? tmRemessaTeste : tmRemessa;
    if (layout.isEmpty() || layout == QLatin1String("cnab400")) cob.LayoutArquivo = laCNAB400;
    else if (layout == QLatin1String("cnab240")) cob.LayoutArquivo = laCNAB240;
    else return uso(err, kUsoRemessa, QStringLiteral("layout desconhecido \"%1\" (cnab240 ou cnab400)").arg(layout));
    if (!numero.isEmpty()) {
        bool ok = false;
        cob.NumeroArquivo = numero.toInt(&ok);
        if (!ok || cob.NumeroArquivo < 0)
            return uso(err, kUsoRemessa, QStringLiteral("número de arquivo inválido \"%1\"").arg(numero));
    }
    if (dataTexto.isEmpty()) {
        cob.DataArquivo = base::Clock::Now();
    } else {
        const QDate d = QDate::fromString(dataTexto, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) return uso(err, kUsoRemessa, QStringLiteral("data inválida \"%1\" (dd/mm/aaaa)").arg(dataTexto));
        cob.DataArquivo = base::FromQDate(d);
    }
    try {
        LerTitulos(lerJson(lista), cob.Titulos);
        if (!GerarRemessaLote(cob))
            return erro(err, QStringLiteral("o banco %1 não gera arquivo remessa neste layout; nada foi gravado")
                                 .arg(cob.Titulos[0].Banco().Codigo()));
    } catch (const base::Exception& e) {
        return erro(err, e.Message());
    }
    QFile f(saida);
    qint64 registros = 0;
    if (f.open(QIODevice::ReadOnly))
        while (!f.atEnd()) {
            f.readLine();
            ++registros;
        }
    out << registros << " registros, " << cob.Titulos.Count() << " títulos gravados em " << utf8(saida) << '\n';
    return 0;
}

int ComandoPdf(const QStringList& args, std::ostream& out, std::ostream& err) {
    QString titulo, imagem, ficha;
    bool preview = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kUsoPdf;
            return 0;
        }
        if (opcao(args, i, "--title", titulo) || opcao(args, i, "--imagem", imagem) || opcao(args, i, "--ficha", ficha))
            continue;
        if (a == QLatin1String("--preview")) {
            preview = true;
            continue;
        }
        return uso(err, kUsoPdf, QStringLiteral("argumento inesperado \"%1\"").arg(a));
    }
    if (titulo.isEmpty()) return uso(err, kUsoPdf, QStringLiteral("informe o título com --title ARQUIVO.json"));
    if (preview && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return erro(err, QStringLiteral("--preview exige uma tela"));
    try {
        TTitulo t;
        LerTitulo(lerJson(titulo), t);
        QStringList instrucoes;
        const QString arquivo = t.GerarPDF(preview ? QStringLiteral("V") : QString(), QStringLiteral("A"), instrucoes);
        out << utf8(arquivo) << '\n';
        const auto salvar = [](const QImage& img, const QString& nome) {
            if (!img.save(nome, "PNG")) throw base::Exception(QStringLiteral("não foi possível gravar %1").arg(nome));
        };
        if (!imagem.isEmpty()) salvar(t.ImagemBoleto(), imagem);
        if (!ficha.isEmpty()) salvar(t.ImagemFichaCompensacao(), ficha);
    } catch (const base::Exception& e) {
        return erro(err, e.Message());
    }
    return 0;
}

int ComandoRetorno(const QStringList& args, std::ostream& out, std::ostream& err,
                   const std::function<QString(const TCobranca&)>& relatorio) {
    QString arquivo;
    bool comRelatorio = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kUsoRetorno;
            return 0;
        }
        if (a == QLatin1String("--relatorio") && relatorio) comRelatorio = true;
        else if (!a.startsWith(QLatin1String("--")) && arquivo.isEmpty()) arquivo = a;
        else return uso(err, kUsoRetorno, QStringLiteral("argumento inesperado \"%1\"").arg(a));
    }
    if (arquivo.isEmpty()) return uso(err, kUsoRetorno, QStringLiteral("informe o arquivo retorno"));

    TCobranca cob;
    cob.NomeArquivo = arquivo;
    try {
        if (!cob.LerRetorno())
            return erro(err, QStringLiteral("%1: nenhum título lido (arquivo curto demais ou banco sem leitura de retorno)")
                                 .arg(arquivo));
        if (comRelatorio) {
            out << utf8(relatorio(cob));
            return 0;
        }
    } catch (const base::Exception& e) {
        return erro(err, e.Message());
    }
    Json j;
    j["NomeArquivo"] = utf8(cob.NomeArquivo);
    j["LayoutArquivo"] = utf8(NomeEnum(cob.LayoutArquivo));
    j["TipoMovimento"] = utf8(NomeEnum(cob.TipoMovimento));
    j["NumeroArquivo"] = cob.NumeroArquivo;
    if (cob.DataArquivo != 0) j["DataArquivo"] = data(cob.DataArquivo);
    Json titulos = Json::array();
    for (int i = 0; i < cob.Titulos.Count(); ++i) titulos.push_back(TituloLidoJson(cob.Titulos[i]));
    j["Titulos"] = std::move(titulos);
    out << j.dump(2) << '\n';
    return 0;
}

}  // namespace boletojson
