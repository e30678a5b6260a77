/*
 * Drives the server's network side with raw bytes as well as through the usual client, to pin down
 * what goes over the wire and when a connection is dropped. Frames are written out by hand with an
 * all-zero mask, and the answers are compared byte by byte. For TLS, a certificate is made on the
 * spot and OpenSSL takes the client's part over a plain TCP connection. Where a connection is
 * meant to end, a second client often stays on to show that only the faulty one was hit.
 */
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include "protocol/rooms/lobby.h"
#include "server/server_fixture.h"

namespace pomvale::server::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using TransportTest = ServerTest;

// Ties a pointer from a C library to the function that frees it. A null pointer is fine here, as
// `unique_ptr` does not call its deleter for one.
template <class T>
auto owned(T* pointer, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(pointer, free);
}

/// Writes a self-signed certificate and its key into one file.
void writeCertificate(const std::filesystem::path& file) {
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    // Valid from now for 3600 seconds, far longer than a test takes.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    // The key has to be in place before signing, because the signature covers it. Signing with the
    // matching private key is what makes the certificate self-signed.
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const auto out = owned(BIO_new_file(file.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(out.get(), certificate.get());
    // No cipher is given, so the key is written unencrypted and can be loaded without a
    // passphrase.
    PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

/// Sends each text over TLS and returns the first piece of the answer to each.
std::vector<std::string> exchangeOverTls(const std::string& url, const std::vector<std::string>& texts) {
    TcpStream stream(url);
    const auto context = owned(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const auto tls = owned(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), stream.descriptor());
    // A client context does not verify the server's certificate unless told to, so the self-signed
    // one does not stop the handshake.
    SSL_connect(tls.get());
    std::vector<std::string> answers;
    for (const std::string& text : texts) {
        char answer[16 * 1024];
        SSL_write(tls.get(), text.data(), static_cast<int>(text.size()));
        // One read returns at most one TLS record, and a record holds up to 16 KB, which is the
        // size of the buffer. A failed read returns a negative number and is turned into an empty
        // answer.
        answers.emplace_back(answer, std::max(0, SSL_read(tls.get(), answer, sizeof answer)));
    }
    return answers;
}

TEST_F(TransportTest, ABadMessageCostsOnlyItsOwnConnection) {
    Client ann = player("ann");
    // Nothing at all, something that is no request, a sound request with one byte too many, and
    // one whose text alone fills the limit, so that its other bytes push it over.
    const std::string bad[] = {"", "hello", encode(Request{1, Sync{}}) + "x",
                               encode(Request{1, SaveOwnRecord{std::string(kMaxRequestBytes, ' ')}})};
    for (const std::string& bytes : bad) {
        // Each case needs a new connection, since the one before has been dropped. Ann stays
        // connected through all of them.
        Client bob = player("bob");
        bob.socket.send(bytes);
        EXPECT_TRUE(bob.isDisconnected());
    }
    TcpStream noise(server->url());
    noise.write("\x01\x02 not http\r\n\r\n");
    noise.read();
    EXPECT_TRUE(noise.input.starts_with("HTTP/1.1 400"));
    EXPECT_FALSE(ann.isDisconnected());
}

TEST_F(TransportTest, ListensBeyondLoopbackOnlyWithTlsOrWhenAllowed) {
    options.host = "0.0.0.0";
    // `emplace` destroys the old server before it builds the new one, so after this failure none
    // is running until the next `restart`.
    EXPECT_THROW(restart(), std::runtime_error);
    options.allowPlaintext = true;
    restart();
    EXPECT_EQ(fetch(server->url(), "/cats.txt").status, 200);
}

TEST_F(TransportTest, SpeaksHttpAndWebSocketOverTls) {
    options.tlsCertificate = options.tlsKey = folder.path() / "tls.pem";
    // The file does not exist yet, so the server must refuse to start and not fall back to plain
    // text.
    EXPECT_THROW(restart(), std::runtime_error);
    writeCertificate(options.tlsKey);
    restart();
    EXPECT_TRUE(server->url().starts_with("https://"));
    EXPECT_THROW(fetch(server->url(), "/cats.txt"), Disconnected);

    // 0x82 is a complete binary frame; 0x85 is the mask bit with a length of 5, followed by four
    // mask bytes. The length 6 is spelled out because the literal contains zeros, at which the
    // string would otherwise end.
    const std::string syncFrame = std::string("\x82\x85\0\0\0\0", 6) + encode(Request{7, Sync{}});
    const auto answers = exchangeOverTls(
        server->url(), {"GET /cats.txt HTTP/1.1\r\nHost: a\r\n\r\n",
                        "GET /socket HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n",
                        syncFrame});
    EXPECT_THAT(answers, ElementsAre(HasSubstr("[rares]"), HasSubstr("101"), "\x82\x05" + encode(Response{7, Done{}})));
}

TEST_F(TransportTest, AnswersPingsAndReadsFramesThatArriveTogetherOrInPieces) {
    WebSocket socket(server->url());
    const std::string zeroMask(4, '\0');  // Leaves the payload as it is.
    const std::string sync = encode(Request{8, Sync{}});
    // A ping without payload, a whole request, then a second request split into 2 and 3 bytes:
    // 0x02 opens a binary message without ending it, and 0x80 continues and ends it. All of it
    // arrives in a single write.
    socket.stream.write("\x89\x80" + zeroMask + "\x82\x85" + zeroMask + encode(Request{7, Sync{}}) + "\x02\x82" +
                        zeroMask + sync.substr(0, 2) + "\x80\x83" + zeroMask + sync.substr(2));
    const std::string expected =
        std::string("\x8a\0\x82\x05", 4) + encode(Response{7, Done{}}) + "\x82\x05" + encode(Response{8, Done{}});
    // The answers may come in several pieces, so this reads on until enough has arrived or the
    // connection ends.
    while (socket.stream.input.size() < expected.size() && socket.stream.read()) {
    }
    EXPECT_EQ(socket.stream.input, expected);
}

TEST_F(TransportTest, AFaultOrACloseIsAnsweredWithACloseFrameAndItsCode) {
    const std::string zeroMask(4, '\0');
    const auto frame = [&](char first, std::string_view payload) {
        // The length shares its byte with the mask bit, so this holds for payloads of up to 125
        // bytes. The ping of 126 bytes below has the byte replaced by 0xfe and a two-byte length,
        // 0x007e.
        return std::string{first, static_cast<char>(0x80 | payload.size())} + zeroMask + std::string(payload);
    };
    // Each answer is a close frame, 0x88, with 2 bytes of payload: the code, high byte first. So
    // 0x03eb is 3 * 256 + 235 = 1003. The last case gets its code 1000 back without the "bye".
    const std::pair<std::string, std::string> cases[] = {
        {frame('\x81', "text"), "\x88\x02\x03\xeb"},                                                             // 1003
        {frame('\x81', "\xC3\x28"), "\x88\x02\x03\xef"},                                                         // 1007
        {frame('\x89', std::string(126, 'p')).replace(1, 1, std::string("\xfe\0\x7e", 3)), "\x88\x02\x03\xea"},  // 1002
        {std::string("\x82\x01x"), "\x88\x02\x03\xea"},  // unmasked
        {frame('\x88', "\x03"), "\x88\x02\x03\xea"},
        {frame('\x88', "\x03\xed"), "\x88\x02\x03\xea"},  // 1005
        {frame('\x88',
               "\x03\xe8"
               "bye"),
         "\x88\x02\x03\xe8"},  // echoed
    };
    for (const auto& [sent, answer] : cases) {
        WebSocket socket(server->url());
        socket.stream.write(sent);
        // Reads until the connection ends, so a server that answered but did not hang up would
        // leave the test waiting.
        while (socket.stream.read()) {
        }
        EXPECT_EQ(socket.stream.input, answer) << testing::PrintToString(sent);
    }
}

TEST_F(TransportTest, AReaderThatFallsFarBehindIsDropped) {
    Client ann = player("ann"), bob = player("bob");
    // One record of some 60 KB, asked for 30 times per request, makes 1.8 MB an answer; the eight
    // requests below come to 14.4 MB.
    ann.expect(SaveOwnRecord{R"({"note":")" + std::string(60'000, 'n') + R"("})"});
    // Bob shares a room with her, so that he hears when she is gone while she reads nothing.
    const JoinRoom lobby{.roomId = "lobby_?", .type = "lobby", .visible = true};
    // Ann joins first and is member 1, the number bob is told when she goes.
    ann.join(lobby);
    const Channel room = bob.join(lobby);
    bob.take(room);
    // Some 14 MB in all, of which the system buffers a few while nobody reads.
    const LoadRecords bigAnswer{std::string(kPlayerObjects), std::vector<std::string>(30, "simpleann")};
    for (std::uint32_t id = 100; id < 108; ++id) ann.socket.send(encode(Request{id, bigAnswer}));
    EXPECT_EQ(bob.next(room), lobby::kPlayerLeft(1));
    EXPECT_TRUE(ann.isDisconnected());
    EXPECT_FALSE(bob.isDisconnected());
}

}  // namespace
}  // namespace pomvale::server::test
