#include "module/orders/list/U_SEFAZ.h"

#include "module/framework/Rotinas.h"
#include "module/framework/U_TORQA.h"
#include "module/orders/list/SefazSql.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Settings.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QUrl>

using namespace sefaz;

namespace {

// The manager's answers are small; anything past this is not one.
constexpr qint64 kLimiteResposta = 1024 * 1024;
// Longer answers are used but not kept.
constexpr qsizetype kMaximoCache = 4000;

const QString kMsgSemParametros = QStringLiteral("Parametros NFE não configurado para a empresa");

// Why the service could not be asked; the text goes to MotivoRetorno.
class EFalhaConsulta : public base::Exception {
public:
    using base::Exception::Exception;
};

struct TParametrosEdoc {
    QString Cgc, Host, Porta, Grupo, Usuario;
    base::Secret Senha;
};

int Milissegundos(const base::Settings& s, const char* chave, int padrao) {
    bool ok = false;
    const int v = s.value(QString::fromLatin1(chave)).trimmed().toInt(&ok);
    return ok && v > 0 ? v : padrao;
}

bool TemQuebra(const QString& v) { return v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n')); }

// The body as text by the charset the answer names (header, else the XML declaration);
// UTF-8 when it names none.
QString TextoDaResposta(const net::HttpResponse& r) {
    QByteArray charset;
    const QByteArray tipo = r.header("Content-Type").toLower();
    if (const qsizetype i = tipo.indexOf("charset="); i >= 0) {
        charset = tipo.mid(i + 8).trimmed();
        if (const qsizetype f = charset.indexOf(';'); f >= 0) charset = charset.left(f).trimmed();
        charset.replace('"', "");
    } else if (r.body.startsWith("<?xml")) {
        const QByteArray decl = r.body.left(r.body.indexOf("?>")).toLower();
        if (const qsizetype i = decl.indexOf("encoding="); i >= 0) {
            charset = decl.mid(i + 9);
            charset.replace('"', ' ').replace('\'', ' ');
            charset = charset.trimmed().split(' ').value(0);
        }
    }
    if (charset.isEmpty() || charset == "utf-8" || charset == "utf8") {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString texto = utf8(r.body);
        if (utf8.hasError()) throw EFalhaConsulta(QStringLiteral("Resposta do eDoc com caracteres inválidos"));
        return texto;
    }
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "latin-1") return QString::fromLatin1(r.body);
    throw EFalhaConsulta(QStringLiteral("Codificação da resposta do eDoc não suportada: ") + QString::fromLatin1(charset));
}

// The registry question to the manager; throws EFalhaConsulta with the reason when no
// answer could be had.
QString Pergunta(const TParametrosEdoc& p, const QString& documento, const QString& uf) {
    const QString base = EnderecoBase(p.Host, p.Porta);
    auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    const QString url = base + QStringLiteral("/ManagerAPIWeb/nfe/conscad?grupo=") + enc(p.Grupo) +
                        QStringLiteral("&cnpj=") + enc(p.Cgc) + QStringLiteral("&CNPJConsCad=") + enc(documento) +
                        QStringLiteral("&UF=") + enc(uf);
    const QUrl endereco(url, QUrl::StrictMode);
    const QString esquema = endereco.scheme().toLower();
    if (!endereco.isValid() || endereco.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        throw EFalhaConsulta(QStringLiteral("Endereço do eDoc inválido: ") + net::RedactUrl(base));
    if (TemQuebra(p.Cgc) || TemQuebra(p.Grupo))
        throw EFalhaConsulta(QStringLiteral("Parâmetros do eDoc com quebra de linha: consulta não enviada"));

    const base::Settings settings;
    net::HttpRequest rq;
    rq.method = "GET";
    rq.url = url;
    rq.headers = {{"encode", "true"}, {"cnpj", p.Cgc.toUtf8()}, {"grupo", p.Grupo.toUtf8()}};
    const bool credenciais = !p.Usuario.isEmpty() || !p.Senha.isEmpty();
    if (credenciais) {
        if (esquema == QLatin1String("http") &&
            settings.value(QStringLiteral("Network/AllowBasicOverHttp")).trimmed() != QLatin1String("1"))
            throw EFalhaConsulta(QStringLiteral("Credenciais do eDoc não enviadas por http sem criptografia "
                                                "(Network/AllowBasicOverHttp): consulta não enviada"));
        rq.headers.append({"Authorization", "Basic " + (p.Usuario + QLatin1Char(':') + p.Senha.reveal()).toUtf8().toBase64()});
    }
    const int leitura = Milissegundos(settings, "Sefaz/ReadTimeoutMs", 12000);
    rq.timeout = std::chrono::milliseconds(leitura);
    rq.connectTimeout = std::chrono::milliseconds(qMin(leitura, Milissegundos(settings, "Sefaz/ConnectTimeoutMs", 5000)));
    rq.maxResponseBytes = kLimiteResposta;
    rq.caFile = settings.value(QStringLiteral("Network/CaFile"));

    net::HttpResponse r;
    try {
        r = net::HttpClient().Send(rq);
    } catch (const net::EHttpError& e) {
        throw EFalhaConsulta(e.Message());
    }
    // A 401 or 500 page is not a registry answer.
    if (r.status < 200 || r.status > 299)
        throw EFalhaConsulta(QStringLiteral("eDoc respondeu HTTP %1").arg(r.status));
    return TextoDaResposta(r);
}

}  // namespace

TF_SEFAZ::TF_SEFAZ(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_SEFAZ")) {
    SetCaption(QStringLiteral("Consulta Cadastro"));
    resize(520, 300);
    LTipoDocumento = new ui::TLabel(this, QStringLiteral("LTipoDocumento"), QStringLiteral("CNPJ"));
    LTipoDocumento->SetBounds(8, 12, 80, 20);
    edDocumento = new ui::TEdit(this, QStringLiteral("edDocumento"));
    edDocumento->SetBounds(90, 8, 180, 24);
    edDocumento->SetReadOnly(true);
    cmbUF = new ui::TComboBox(this, QStringLiteral("cmbUF"), ui::csDropDownList);
    cmbUF->SetBounds(280, 8, 60, 24);
    cmbUF->SetItems(UFs());
    cxButton1 = new ui::TButton(this, QStringLiteral("cxButton1"), QStringLiteral("&Prosseguir"));
    cxButton1->SetBounds(350, 8, 110, 26);
    LProgresso = new ui::TLabel(this, QStringLiteral("LProgresso"));
    LProgresso->SetBounds(8, 44, 500, 20);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetBounds(0, 72, 520, 220);
    L_nome = new ui::TLabel(Panel1, QStringLiteral("L_nome"));
    L_nome->SetBounds(8, 8, 500, 20);
    R_endereco1 = new TRadioButton(Panel1, QStringLiteral("R_endereco1"));
    R_endereco1->SetBounds(8, 36, 500, 22);
    R_endereco1->SetChecked(true);
    R_endereco2 = new TRadioButton(Panel1, QStringLiteral("R_endereco2"));
    R_endereco2->SetBounds(8, 64, 500, 22);
    L_cep = new ui::TLabel(Panel1, QStringLiteral("L_cep"));
    L_cep->SetBounds(8, 94, 200, 20);
    b_confirmar = new ui::TButton(Panel1, QStringLiteral("b_confirmar"), QStringLiteral("C&onfirmar"));
    b_confirmar->SetBounds(400, 180, 110, 28);
    b_confirmar->SetEnabled(false);
    OnShow = [this](ui::TObject*) { FormShow(); };
    cxButton1->OnClick = [this](ui::TObject*) { cxButton1Click(); };
    b_confirmar->OnClick = [this](ui::TObject*) { b_confirmarClick(); };
    FormCreate();
}

TF_SEFAZ::~TF_SEFAZ() { FormDestroy(); }

void TF_SEFAZ::Inicializa(double) {
    XMLCadastro = TXMLCadastro();
    _Resultado = kSemConsulta;
}

QString TF_SEFAZ::NomeDocumento() const {
    switch (_TipoDocumento) {
    case tdCNPJ: return QStringLiteral("CNPJ");
    case tdIE: return QStringLiteral("IE");
    case tdCPF: return QStringLiteral("CPF");
    }
    return {};
}

void TF_SEFAZ::Progresso(const QString& texto) {
    LProgresso->SetCaption(texto);
    // Painted at once on screen; hidden (the checks of a save), no window event is handled
    // while the lookup waits, so no click can start another save.
    if (isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TF_SEFAZ::TFalha TF_SEFAZ::ConsultaCadastro(double CodigoEmpresa, const QString& Documento, const QString& UF,
                                            TXMLCadastro& Cadastro) {
    auto falha = [&Cadastro](TFalha f, const QString& motivo) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = motivo;
        return f;
    };
    TParametrosEdoc p;
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlParametrosEdoc);
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(CodigoEmpresa);
        q->Open();
        if (q->IsEmpty()) return falha(TFalha::NadaAConsultar, kMsgSemParametros);
        p.Cgc = q->FieldByName("CGC")->AsString();
        p.Host = q->FieldByName("EDOC_HOST")->AsString();
        p.Porta = q->FieldByName("EDOC_PORTA")->AsString();
        p.Grupo = q->FieldByName("EDOC_GRUPO")->AsString();
        p.Usuario = q->FieldByName("EDOC_USUARIO")->AsString();
        p.Senha = base::Secret(q->FieldByName("EDOC_SENHA")->AsString());
    }
    // Foreign customers and malformed keys have nothing to ask.
    const QString documento = SomenteNumeros(Documento);
    const QString uf = UF.trimmed().toUpper();
    if (documento.size() != 14)
        return falha(TFalha::NadaAConsultar, QStringLiteral("CNPJ \"%1\" não consultável na Sefaz").arg(Documento));
    if (!UfValida(uf)) return falha(TFalha::NadaAConsultar, QStringLiteral("UF \"%1\" não consultável na Sefaz").arg(UF));

    QString xml;
    {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlCacheLeitura);
        q->ParamByName(QStringLiteral("pCNPJ"))->SetAsString(documento);
        q->ParamByName(QStringLiteral("pUF"))->SetAsString(uf);
        q->Open();
        if (!q->IsEmpty()) {
            const QString guardado = q->FieldByName("xml")->AsString();
            if (!GetValueTag(QStringLiteral("cStat"), guardado).isEmpty()) xml = guardado;
        }
    }
    const bool daCache = !xml.isEmpty();
    if (!daCache) {
        try {
            xml = Pergunta(p, documento, uf);
        } catch (const EFalhaConsulta& e) {
            return falha(TFalha::NaoConsultado, p.Senha.isEmpty() ? e.Message() : p.Senha.redact(e.Message()));
        }
    }
    if (!p.Senha.isEmpty()) xml = p.Senha.redact(xml);
    Cadastro.XML = xml;
    if (RespostaDeErro(xml)) return falha(TFalha::NaoConsultado, MotivoDeErro(xml));
    Cadastro.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), xml);
    Cadastro.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), xml);
    if (Cadastro.SituacaoRetorno.isEmpty())
        return falha(TFalha::NaoConsultado, QStringLiteral("Resposta do eDoc sem cStat"));
    // Kept for a day when it is a whole answer: a registration answer without any registration
    // is not one.
    const bool registro = Cadastro.SituacaoRetorno == QLatin1String("111") || Cadastro.SituacaoRetorno == QLatin1String("112");
    const bool completa = !registro || (xml.contains(QLatin1String("<infCad>")) && xml.contains(QLatin1String("</infCad>")));
    if (!daCache && completa && xml.size() <= kMaximoCache) {
        auto q = NovaQuery();
        q->SQL.SetText(kSqlCacheGrava);
        q->ParamByName(QStringLiteral("pCNPJ"))->SetAsString(documento);
        q->ParamByName(QStringLiteral("pUF"))->SetAsString(uf);
        q->ParamByName(QStringLiteral("pXML"))->SetAsString(xml);
        q->ExecSQL();
    }
    return TFalha::Nenhuma;
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) {
    Progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    Progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));
    TXMLCadastro local;
    TFalha falha = TFalha::Nenhuma;
    try {
        falha = ConsultaCadastro(CodigoEmpresa, _Documento, UF, local);
    } catch (const base::EDatabaseError&) {
        XMLCadastro.SituacaoRetorno.clear();
        Progresso(QStringLiteral("Conexão com eDoc falhou"));
        throw;
    }
    XMLCadastro.XML = local.XML;
    XMLCadastro.SituacaoRetorno = local.SituacaoRetorno;
    XMLCadastro.MotivoRetorno = local.MotivoRetorno;
    Progresso(QStringLiteral("Analisando retorno"));
    Progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ") + XMLCadastro.MotivoRetorno);

    int resultado = kSemConsulta;
    if (falha == TFalha::NadaAConsultar) {
        resultado = kSemConsulta;
    } else if (falha == TFalha::NaoConsultado) {
        resultado = kNaoConsultado;
    } else {
        const QString cnpj = SomenteNumeros(CNPJ);
        const BuscaCidade cidade = [](const QString& cMun, const QString& uf) {
            auto q = NovaQuery();
            q->SQL.SetText(kSqlCidadeIbge);
            q->ParamByName(QStringLiteral("cMun"))->SetAsString(cMun);
            q->ParamByName(QStringLiteral("UF"))->SetAsString(uf);
            q->Open();
            return q->IsEmpty() ? QString() : q->FieldByName("descricao")->AsString();
        };
        const BuscaInscricao inscricao = [&cnpj]() {
            auto q = NovaQuery();
            q->SQL.SetText(kSqlInscricaoCliente);
            q->ParamByName(QStringLiteral("CNPJ"))->SetAsString(cnpj);
            q->Open();
            return q->IsEmpty() ? QString() : q->FieldByName("inscricao_estadual")->AsString();
        };
        TXMLCadastro campos = local;
        resultado = AvaliaResposta(local.XML, campos, cidade, inscricao);
        if (resultado == kHabilitado || resultado == kNaoHabilitado) {
            XMLCadastro = campos;
            L_nome->SetCaption(XMLCadastro.Nome);
            R_endereco1->setText(XMLCadastro.Endereco + QLatin1Char(' ') + XMLCadastro.Numero + QLatin1Char(' ') +
                                    XMLCadastro.Bairro + QLatin1Char(' ') + XMLCadastro.Cidade + QLatin1Char('-') +
                                    XMLCadastro.UF);
            L_cep->SetCaption(XMLCadastro.CEP);
        } else if (resultado == kNaoConsultado) {
            XMLCadastro.MotivoRetorno = QStringLiteral("Resposta do eDoc sem cadastro (infCad): ") + local.MotivoRetorno;
        }
    }
    _Resultado = resultado;
    return resultado;
}
