// soapgen: C++ contract classes, their descriptions and the port-type proxy out of a WSDL
// and the schemas it imports. Run by the build; writes only files whose content changed.
//   soapgen --wsdl <file> --out <dir> --unit <Name> --namespace <a::b> [--chunks N] [--depfile <file>]
#include "tools/soapgen/Emit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString wsdl, out, depfile;
    soapgen::Options o;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& k = args[i];
        const QString& v = args[i + 1];
        if (k == "--wsdl") wsdl = v;
        else if (k == "--out") out = v;
        else if (k == "--unit") o.unit = v;
        else if (k == "--namespace") o.cppNamespace = v;
        else if (k == "--chunks") o.chunks = v.toInt();
        else if (k == "--depfile") depfile = v;
        else {
            std::fprintf(stderr, "soapgen: unknown option %s\n", qPrintable(k));
            return 2;
        }
    }
    if (wsdl.isEmpty() || out.isEmpty() || o.unit.isEmpty() || o.cppNamespace.isEmpty() || o.chunks < 1) {
        std::fprintf(stderr, "usage: soapgen --wsdl <file> --out <dir> --unit <Name> --namespace <a::b> [--chunks N]\n");
        return 2;
    }
    o.sourceName = QFileInfo(wsdl).fileName();
    try {
        const soapgen::Service service = soapgen::Load(wsdl);
        const soapgen::Files files = soapgen::Emit(service, o);
        if (!depfile.isEmpty()) {
            // For the build: the first output depends on every file read.
            QString text = QDir(out).filePath(o.unit + ".h").replace(" ", "\\ ") + ":";
            for (const QString& f : service.sources) text += " \\\n  " + QString(f).replace(" ", "\\ ");
            QFile d(depfile);
            if (!d.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + depfile.toStdString());
            d.write(text.toUtf8() + "\n");
        }
        QDir().mkpath(out);
        for (const auto& [name, text] : files) {
            const QString path = QDir(out).filePath(name);
            const QByteArray bytes = text.toUtf8();
            QFile f(path);
            if (f.open(QIODevice::ReadOnly) && f.readAll() == bytes) continue;
            f.close();
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + path.toStdString());
            f.write(bytes);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soapgen: %s: %s\n", qPrintable(wsdl), e.what());
        return 1;
    }
    return 0;
}
