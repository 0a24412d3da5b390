#include "erpdb/packages/PkgInconsistenciaContabil.h"

#include "erpdb/packages/PackageSupport.h"

namespace erpdb::packages {

void registerPkgInconsistenciaContabil(ora::ServerRegistry& registry) {
    const QString pkg = QStringLiteral("TORQA_FIS.PKG_INCONSISTENCIA_CONTABIL.");
    using M = ora::ParamMode;
    registry.add(pkg + "ADICIONA_INCONSISTENCIA",
                 procedure({M::In, M::In, M::In, M::In, M::In, M::In}, [](ora::Session& s, std::vector<Variant>& a) {
                     ora::Binds b;
                     b.set(QStringLiteral("CODIGO_EMPRESA"), arg(a, 0));
                     b.set(QStringLiteral("DATA"), arg(a, 1));
                     b.set(QStringLiteral("CHAVE"), arg(a, 2));
                     b.set(QStringLiteral("ESPECIE"), arg(a, 3));
                     b.set(QStringLiteral("DOCUMENTO"), arg(a, 4));
                     b.set(QStringLiteral("DESCRICAO_ERRO"), arg(a, 5));
                     s.execute(QStringLiteral(
                                   "INSERT INTO TORQA_FIS.INCONSISTENCIA_PENDENTE "
                                   "(SEQUENCIA, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, GRAVADA) "
                                   "SELECT NVL(MAX(SEQUENCIA), 0) + 1, :CODIGO_EMPRESA, :DATA, :CHAVE, :ESPECIE, "
                                   ":DOCUMENTO, :DESCRICAO_ERRO, 0 FROM TORQA_FIS.INCONSISTENCIA_PENDENTE"),
                               b);
                 }));
    registry.add(pkg + "GRAVA_INCONSISTENCIA", procedure({}, [](ora::Session& s, std::vector<Variant>&) {
                     s.execute(QStringLiteral(
                         "INSERT INTO TORQA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                         "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USUARIO) "
                         "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USER "
                         "FROM TORQA_FIS.INCONSISTENCIA_PENDENTE WHERE GRAVADA = 0 ORDER BY SEQUENCIA"));
                     s.execute(QStringLiteral("UPDATE TORQA_FIS.INCONSISTENCIA_PENDENTE SET GRAVADA = 1 WHERE GRAVADA = 0"));
                 }));
    registry.add(pkg + "ZERA_INCONSISTENCIA", procedure({}, [](ora::Session& s, std::vector<Variant>&) {
                     s.execute(QStringLiteral("DELETE FROM TORQA_FIS.INCONSISTENCIA_PENDENTE"));
                 }));
}

}  // namespace erpdb::packages
