// The seeded mutation generator of the fuzz tests: repeatable runs from a fixed seed (or the
// one WMS_FUZZ_SEMENTE gives), a count per reader that WMS_FUZZ_ITERACOES can raise, and
// byte mutations in the manner of coverage fuzzers.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <random>

namespace wmstest {
// Inputs per test: the reader's CI count, or the count asked for by WMS_FUZZ_ITERACOES
// times the reader's weight (its CI count over 1000, at least 1).
inline int Iteracoes(int ci)
{
    bool ok = false;
    const int pedido = qEnvironmentVariableIntValue("WMS_FUZZ_ITERACOES", &ok);
    if (!ok || pedido <= 0)
        return ci;
    return pedido * std::max(1, ci / 1000);
}

inline quint64 Semente()
{
    bool ok = false;
    const qulonglong s = qEnvironmentVariable("WMS_FUZZ_SEMENTE").toULongLong(&ok);
    return ok ? s : 20240613ULL;
}

class Gerador
{
public:
    explicit Gerador(quint64 extra) : FAleatorio(Semente() ^ (extra * 0x9E3779B97F4A7C15ULL)) {}

    int Ate(int n) { return n <= 0 ? 0 : static_cast<int>(FAleatorio() % static_cast<quint64>(n)); }
    bool Chance(int porCento) { return Ate(100) < porCento; }
    template <typename T> const T& Um(const QList<T>& lista)
    {
        return lista[Ate(static_cast<int>(lista.size()))];
    }
    quint64 Bruto() { return FAleatorio(); }

    // A byte mutation in the manner of coverage fuzzers: flipped bits, inserted, removed and
    // repeated runs, interesting bytes and words from the dictionary.
    QByteArray Mutar(QByteArray dados, const QList<QByteArray>& dicionario)
    {
        const int vezes = 1 + Ate(8);
        for (int v = 0; v < vezes; ++v) {
            const int n = static_cast<int>(dados.size());
            const int pos = Ate(n + 1);
            switch (Ate(8)) {
            case 0:
                if (n > 0)
                    dados[std::min(pos, n - 1)] =
                        static_cast<char>(dados[std::min(pos, n - 1)] ^ (1 << Ate(8)));
                break;
            case 1:
                dados.insert(pos, static_cast<char>(Ate(256)));
                break;
            case 2:
                dados.remove(pos, 1 + Ate(16));
                break;
            case 3:
                if (n > 0) {
                    const int inicio = Ate(n);
                    dados.insert(pos, dados.mid(inicio, 1 + Ate(32)));
                }
                break;
            case 4:
                if (!dicionario.isEmpty())
                    dados.insert(pos, Um(dicionario));
                break;
            case 5: {
                static const char especiais[] = {'\0',   '\r',   '\n',   '\x1D', '\xFF',
                                                 '\xFE', '\xEF', '\x80', '"',    '\''};
                dados.insert(pos, especiais[Ate(sizeof(especiais))]);
                break;
            }
            case 6:
                dados.truncate(pos);
                break;
            default:
                if (n > 0 && !dicionario.isEmpty()) {
                    const QByteArray& palavra = Um(dicionario);
                    dados.replace(std::min(pos, n - 1), 1 + Ate(8), palavra);
                }
                break;
            }
        }
        return dados;
    }

private:
    std::mt19937_64 FAleatorio;
};

} // namespace wmstest
