// Every contract of the loads service, fully populated: written from its description, read
// into its class, written back by the serializer and compared byte for byte; the result is
// validated against the schema. Freeing each tree is checked by the sanitizer build.
#include "WSCargas.h"
#include "tests/module/cargo/LoadsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace soap;

TEST(LoadsCatalogue, EveryContractRoundTripsFullyPopulated) {
    const TypeSet& set = cargo::loads::WSCargasTypeSet();
    ASSERT_EQ(set.typeCount, 234);
    ASSERT_EQ(set.aliasCount, 234);
    ASSERT_EQ(set.enumCount, 91);
    ASSERT_EQ(set.arrayCount, 89);
    for (int i = 0; i < set.typeCount; ++i) {
        const TypeInfo& t = *set.types[i];
        SCOPED_TRACE(t.className);
        const QByteArray expected = loadstest::Populated(t);
        std::unique_ptr<TRemotable> object = t.create();
        ASSERT_EQ(&object->typeInfo(), &t);
        Reader r(expected);
        ASSERT_TRUE(r.ToRoot());
        ReadContents(r, *object, t);
        const QByteArray written = WriteObject(*object, t.ns, t.name);
        EXPECT_EQ(written, expected);
        EXPECT_EQ(loadstest::ContractSchema().ValidateDocument(written).toStdString(), "") << written.left(2000).toStdString();
    }
}

TEST(LoadsCatalogue, EmptyContractsAreValidToo) {
    const TypeSet& set = cargo::loads::WSCargasTypeSet();
    for (int i = 0; i < set.typeCount; ++i) {
        const TypeInfo& t = *set.types[i];
        const QByteArray written = WriteObject(*t.create(), t.ns, t.name);
        EXPECT_EQ(loadstest::ContractSchema().ValidateDocument(written).toStdString(), "") << t.className << "\n" << written.toStdString();
    }
}

}  // namespace
