/*
 * Runs a phone's pairing from the six-digit code to the token it is later known by, with the
 * expiry of a code, the lockout of an address and revoking. RemotePairing works over the settings
 * store, so the tests read the code and the paired devices from the settings state. Each new
 * pairing starts with beginPairing, as a code is spent by the phone that pairs with it.
 */
#include "engine/settings/remotepairing.h"

#include "support/storefixture.h"

namespace tablemark::test {
namespace {

class RemotePairingTest : public StoreTest {
protected:
    RemotePairing& pairing() {
        if (!m_pairing) {
            m_pairing = std::make_unique<RemotePairing>(s().settings, time, s().ids);
        }
        return *m_pairing;
    }
    QString code() { return s().settings.state().pairingCode; }
    // Differs from the real code whatever that is: "000000" unless that is the right one.
    QString wrongCode() { return code() == "000000" ? "000001" : "000000"; }

    // A derived class's members are destroyed before its base's, so this goes before the stores it
    // was built over.
    std::unique_ptr<RemotePairing> m_pairing;
};

TEST_F(RemotePairingTest, APhonePairsOnceWithTheCodeAndIsKnownByItsTokenAcrossARestart) {
    pairing().beginPairing();
    const QString shown = code();
    ASSERT_EQ(shown.size(), 6);
    EXPECT_TRUE(shown.toInt() >= 0 && shown.toInt() <= 999999);

    const auto paired = pairing().pair(shown, "10.0.0.5", "  Телефон   Олега ");
    ASSERT_EQ(paired.refusal, "");
    EXPECT_EQ(paired.name, "Телефон Олега");
    // 256 random bits, base64url without padding.
    EXPECT_EQ(QByteArray::fromBase64(paired.token.toLatin1(), QByteArray::Base64UrlEncoding).size(),
              32);
    EXPECT_EQ(code(), "") << "a code pairs once";
    EXPECT_EQ(pairing().pair(shown, "10.0.0.6", "Другой").refusal, "remote.codeWrong");

    // Only the token's hash is kept.
    const std::string stored = storage.items().at("poker-settings");
    EXPECT_EQ(stored.find(paired.token.toStdString()), std::string::npos);
    // Finding the hash shows that the device was written at all, without which the missing token
    // above would prove nothing.
    EXPECT_NE(stored.find(RemotePairing::hashOf(paired.token).toStdString()), std::string::npos);

    restart();
    // The old object was built over the stores that restart() has just replaced, so pairing() must
    // make a new one.
    m_pairing.reset();
    const RemoteDevice* device = pairing().deviceFor(paired.token);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->name, "Телефон Олега");
    EXPECT_EQ(pairing().deviceFor("not-a-token"), nullptr);
    EXPECT_EQ(pairing().deviceFor(""), nullptr);
}

TEST_F(RemotePairingTest, ACodeHoldsForTwoMinutesAndANewOneReplacesIt) {
    pairing().beginPairing();
    const QString first = code();
    // A code is already refused at exactly kCodeLifeMs, not first a millisecond later.
    time.advance(RemotePairing::kCodeLifeMs);
    EXPECT_EQ(pairing().pair(first, "10.0.0.5", "A").refusal, "remote.codeWrong");

    pairing().beginPairing();
    const QString second = code();
    pairing().beginPairing();
    // Two codes may come out the same by chance, and then the older one is right.
    if (code() != second) {
        EXPECT_EQ(pairing().pair(second, "10.0.0.5", "A").refusal, "remote.codeWrong");
    }
    EXPECT_EQ(pairing().pair(code(), "10.0.0.5", "A").refusal, "");

    pairing().beginPairing();
    EXPECT_EQ(pairing().pair(code(), "10.0.0.5", "   ").refusal, "remote.nameMissing");
    EXPECT_NE(code(), "") << "a phone without a name does not use the code up";
}

TEST_F(RemotePairingTest, FiveWrongCodesLockTheAddressOutForAMinuteThenTwiceAsLong) {
    pairing().beginPairing();
    // Counting from 1 makes one try fewer than kFreeTries, so the try after the loop is the one
    // that locks.
    for (int i = 1; i < RemotePairing::kFreeTries; ++i) {
        EXPECT_EQ(pairing().pair(wrongCode(), "10.0.0.9", "A").refusal, "remote.codeWrong") << i;
    }
    auto fifth = pairing().pair(wrongCode(), "10.0.0.9", "A");
    EXPECT_EQ(fifth.refusal, "remote.lockedOut");
    EXPECT_EQ(fifth.retryInMs, 60'000);
    // The sixth, even with the right code, is refused while locked; another address is not.
    auto sixth = pairing().pair(code(), "10.0.0.9", "A");
    EXPECT_EQ(sixth.refusal, "remote.lockedOut");
    EXPECT_EQ(s().settings.state().remotes.size(), 0u);

    // Exactly a minute ends the lock and gives fresh tries, but the earlier lock is remembered, so
    // the next one lasts 120 seconds. The code is still alive for the other address at the end.
    time.advance(60'000);
    for (int i = 1; i < RemotePairing::kFreeTries; ++i) {
        pairing().pair(wrongCode(), "10.0.0.9", "A");
    }
    EXPECT_EQ(pairing().pair(wrongCode(), "10.0.0.9", "A").retryInMs, 120'000);
    EXPECT_EQ(pairing().pair(code(), "10.0.0.10", "B").refusal, "");
}

TEST_F(RemotePairingTest, ARevokedPhoneIsForgottenAndSeenTimesAreKept) {
    pairing().beginPairing();
    const auto a = pairing().pair(code(), "10.0.0.5", "A");
    pairing().beginPairing();
    const auto b = pairing().pair(code(), "10.0.0.6", "B");
    time.advance(5000);
    pairing().markSeen(b.deviceId);
    EXPECT_EQ(pairing().device(b.deviceId)->lastSeen, time.now());

    QStringList revoked;
    QObject::connect(&pairing(), &RemotePairing::revoked,
                     [&](const QString& id) { revoked << id; });
    pairing().revoke(a.deviceId);
    EXPECT_EQ(revoked, QStringList{a.deviceId});
    EXPECT_EQ(pairing().deviceFor(a.token), nullptr);
    EXPECT_NE(pairing().deviceFor(b.token), nullptr);
    pairing().revoke(a.deviceId);
    EXPECT_EQ(revoked.size(), 1) << "a phone already forgotten is not revoked twice";
}

}  // namespace
}  // namespace tablemark::test
