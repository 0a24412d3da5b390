#include "module/orders/list/RegistryCommand.h"

#include "module/orders/list/CadastroSefaz.h"
#include "module/orders/list/U_SEFAZ.h"

#include <ostream>

namespace {

const char kUso[] = "uso: erp-host registry --db ARQUIVO --company N --cnpj CNPJ --uf UF\n";

std::string utf8(const QString& s) { return s.toStdString(); }

// What the shipping check of a load list shows for a result.
const char* Expedicao(int resultado) {
    switch (resultado) {
    case sefaz::kHabilitado: return "HABILITADO";
    case sefaz::kNaoHabilitado: return "BLOQUEADO";
    case sefaz::kSemConsulta: return "ISENTO";
    default: return "NAO CONSULTADO";
    }
}

}  // namespace

int runRegistryCommand(const QStringList& argsEntrada, std::ostream& out, std::ostream& err) {
    QStringList args = argsEntrada;
    if (!args.isEmpty() && args.first() == QLatin1String("registry")) args.removeFirst();
    QString empresa, cnpj, uf;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString* alvo = args[i] == QLatin1String("--company") ? &empresa
                        : args[i] == QLatin1String("--cnpj")  ? &cnpj
                        : args[i] == QLatin1String("--uf")    ? &uf
                                                              : nullptr;
        if (!alvo || i + 1 >= args.size()) {
            err << "erp-host registry: argumento inesperado \"" << utf8(args[i]) << "\"\n" << kUso;
            return 2;
        }
        *alvo = args[++i];
    }
    bool ok = false;
    const double codigoEmpresa = empresa.toDouble(&ok);
    if (!ok || cnpj.isEmpty() || uf.isEmpty()) {
        err << "erp-host registry: faltam --company, --cnpj ou --uf\n" << kUso;
        return 2;
    }
    try {
        TF_SEFAZ sefaz;
        const int r = sefaz.ConsultaCNPJ(codigoEmpresa, cnpj, uf);
        const TXMLCadastro& c = sefaz.XMLCadastro;
        const QChar letra = sefaz::SituacaoDoResultado(r);
        out << "Resultado: " << r << '\n'
            << "Pedido: " << utf8(QString(letra)) << '\n'
            << "Expedição: " << Expedicao(r) << " (" << utf8(QString(letra)) << ")\n"
            << "cStat: " << utf8(c.SituacaoRetorno) << '\n'
            << "Motivo: " << utf8(c.MotivoRetorno) << '\n';
        const std::pair<const char*, const QString*> campos[] = {
            {"cSit", &c.SituacaoCadastro}, {"Nome", &c.Nome},     {"Fantasia", &c.Fantasia},
            {"CNPJ", &c.CNPJ},             {"IE", &c.IE},         {"Endereco", &c.Endereco},
            {"Numero", &c.Numero},         {"Bairro", &c.Bairro}, {"Cidade", &c.Cidade},
            {"CEP", &c.CEP},               {"UF", &c.UF},         {"RegimeApuracao", &c.RegimeApuracao},
            {"CNAE", &c.CNAE}};
        for (const auto& [nome, valor] : campos) out << nome << ": " << utf8(*valor) << '\n';
        out.flush();
        return 0;
    } catch (const std::exception& e) {
        err << "erp-host registry: " << e.what() << '\n';
        return 1;
    }
}
