// The host-form contract's version check, as the module runs it at load and before printing.
#include "platform/base/Exceptions.h"
#include "platform/hostforms/Contract.h"

#include <gtest/gtest.h>

TEST(HostFormsContract, ADifferentHostVersionIsRefusedNamingBoth) {
    using hostforms::kContractVersion;
    EXPECT_EQ(hostforms::HostContractVersion(), kContractVersion);
    EXPECT_NO_THROW(hostforms::CheckContractVersions(kContractVersion, kContractVersion));
    for (const int host : {kContractVersion - 1, kContractVersion + 1}) {
        try {
            hostforms::CheckContractVersions(host, kContractVersion);
            ADD_FAILURE() << "version " << host << " accepted";
        } catch (const base::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O programa usa a versão %1 do contrato dos formulários de impressão e o "
                                                  "módulo M51730_QX27064 a versão %2: instale o módulo feito para este "
                                                  "programa.")
                                       .arg(host)
                                       .arg(kContractVersion));
        }
    }
}
