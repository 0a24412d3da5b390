// The slip's outputs: preview, print, PDF, and the pictures of the slip and of its
// compensation part.
#include "module/boleto/Cobranca.h"
#include "module/boleto/FormularioBoleto.h"
#include "platform/base/Clock.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/report/Output.h"
#include "platform/report/Render.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace boleto {
namespace {

using namespace report;

// The user's private directory for slips under the temporary location (0700, ours, not a
// link); created when missing.
QString diretorioPrivado() {
    const QString dir = QDir::tempPath() + QStringLiteral("/boletos-") + QString::number(::getuid());
    const QByteArray d = QFile::encodeName(dir);
    if (::mkdir(d.constData(), 0700) != 0 && errno != EEXIST)
        throw base::Exception(QStringLiteral("Não foi possível criar %1: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st {};
    if (::lstat(d.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0)
        throw base::Exception(QStringLiteral("O diretório %1 não é um diretório privado deste usuário").arg(dir));
    return dir;
}

// Only ASCII letters, digits, "-" and "_".
QString nomeSeguro(const QString& s) {
    QString r;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_') r += c;
    }
    return r;
}

// Creates the file exclusively (0600, never through a link); a name in use gets a counter.
QString criarExclusivo(const QString& dir, const QString& base) {
    for (int n = 0; n < 10000; ++n) {
        const QString nome = dir + u'/' + base + (n ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".pdf");
        const int fd = ::open(QFile::encodeName(nome).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return nome;
        }
        if (errno != EEXIST)
            throw base::Exception(QStringLiteral("Não foi possível criar %1: %2").arg(nome, QString::fromLocal8Bit(std::strerror(errno))));
    }
    throw base::Exception(QStringLiteral("Não foi possível criar um arquivo para o boleto em %1").arg(dir));
}

// The page holding the compensation slip and that part's top on it (units).
bool posicaoCompensacao(const PreparedReport& r, int& pagina, double& topo) {
    for (int p = 0; p < int(r.pages.size()); ++p)
        for (const BarcodeItem* b : r.pages[size_t(p)].itemsOf<BarcodeItem>())
            if (b->name == QLatin1String("imgCodigoBarras3")) {
                pagina = p;
                topo = b->box.top() - 316;  // the bars' top within the part
                return true;
            }
    return false;
}

// The form of a title's slip by its bank code and registration.
TModeloBoleto modeloDe(const TTitulo& t) {
    const QString& codigo = t.Banco().Codigo();
    if (codigo == QLatin1String("399") && t.CobrancaRegistrada == 0) return TModeloBoleto::SemRegistro;
    if (codigo == QLatin1String("104")) return TModeloBoleto::Banco104;
    if (codigo == QLatin1String("021")) return TModeloBoleto::Banco021;
    return TModeloBoleto::Padrao;
}

}  // namespace

void TTitulo::Visualizar() {
    TBoleto f(modeloDe(*this));
    PreencherBoleto(f);
    f.Preview();
}

void TTitulo::Imprimir() {
    TBoleto f(modeloDe(*this));
    PreencherBoleto(f);
    f.Print();
}

QString TTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao) {
    const QString base = QStringLiteral("Tit") + nomeSeguro(NossoNumero) + nomeSeguro(NumeroDocumento) +
                         nomeSeguro(base::DateTimeToStr(base::Clock::Now()).remove(QRegularExpression(QStringLiteral("\\D"))));
    TBoleto f(modeloDe(*this));
    PreencherBoleto(f);
    MensagemInstrucao = f.Memo(QStringLiteral("txtInstrucoes3"))->Lines;
    const PreparedReport& paginas = f.Prepare();
    const QString arquivo = criarExclusivo(diretorioPrivado(), base.left(200));
    try {
        WritePdf(paginas, arquivo);
    } catch (...) {
        QFile::remove(arquivo);
        throw;
    }
    if (Operacao.startsWith(u'I')) {
        if (OrigemGeracao != QLatin1String("A")) {
            // The first printer whose name holds "PDF", when there is one.
            for (const QString& nome : QPrinterInfo::availablePrinterNames())
                if (nome.toUpper().contains(QLatin1String("PDF"))) {
                    QPrinter printer(QPrinter::HighResolution);
                    printer.setPrinterName(nome);
                    printer.setDocName(paginas.title);
                    printer.setPageLayout(QPageLayout(paginas.pageSize, paginas.orientation, QMarginsF(0, 0, 0, 0)));
                    Services().print(paginas, printer, 0, 0);
                    return arquivo;
                }
        }
        PrintReport(paginas, false);
    } else if (Operacao.startsWith(u'V')) {
        f.Preview();
    }
    return arquivo;
}

QImage TTitulo::ImagemBoleto() {
    TBoleto f;
    PreencherBoleto(f);
    const PreparedReport& r = f.Prepare();
    return PageImage(r, 0, kUnitsPerInch).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QImage TTitulo::ImagemFichaCompensacao() {
    TBoleto f;
    PreencherBoleto(f);
    const PreparedReport& r = f.Prepare();
    int pagina = 0;
    double topo = 0;
    if (!posicaoCompensacao(r, pagina, topo)) throw base::Exception(QStringLiteral("O boleto não tem ficha de compensação"));
    const QImage boleto = PageImage(r, pagina, kUnitsPerInch).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const int w = boleto.width(), h = boleto.height();
    const int y = qBound(0, int(topo + 0.5) - 5, h - 1);  // five units above the part
    QImage ficha(w, h - y + 1, QImage::Format_Mono);
    ficha.fill(1);
    QPainter p(&ficha);
    p.drawImage(QRectF(0, 0, w, h - y + 1), boleto, QRectF(35, y, 762 - 35, h - y));
    p.end();
    return ficha;
}

}  // namespace boleto
