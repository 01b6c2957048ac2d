// Writes the benchmark inputs: realistic CSV rows, a file without any line break, and a wide CSV.
//
//     fendrel-bench-data csv   BYTES FILE   customer rows with a header line, CR LF line breaks
//     fendrel-bench-data flat  BYTES FILE   printable bytes without any line break
//     fendrel-bench-data wide  BYTES FILE   200 numeric columns per row, with a header line
//     fendrel-bench-data delim BYTES FILE   like csv, with a "#####" marker line about every 16 MiB

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A small deterministic generator so every run measures the same bytes.
struct Random {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint64_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

const char* kFirst[] = {"Ada",   "Bruno", "Chiara",  "Dmitri", "Elif", "Farid", "Greta",
                        "Hiro",  "Ines",  "Jonas",   "Kemal",  "Lena", "Mateo", "Nadia",
                        "Oskar", "Priya", "Quentin", "Rosa",   "Sven", "Tala"};
const char* kLast[] = {"Almeida", "Berg",   "Castillo", "Dufour", "Eriksen", "Fischer", "Gallo",  "Horvat",
                       "Ivanova", "Jensen", "Kowalski", "Larsen", "Moreau",  "Novak",   "Okafor", "Petrov"};
const char* kCity[] = {"Lisbon", "Oslo",   "Valencia", "Lyon",  "Aarhus", "Graz", "Turin", "Split",
                       "Tartu",  "Gdansk", "Porto",    "Ghent", "Brno",   "Cork", "Malmo", "Bergen"};
const char* kStatus[] = {"active", "pending", "closed", "on hold"};

std::string CustomerRow(Random& r, long id) {
    char row[256];
    const char* first = kFirst[r.Below(20)];
    const char* last = kLast[r.Below(16)];
    int n =
        std::snprintf(row, sizeof row, "%ld,%s,%s,%c%s.%d@example.org,%s,%04d-%02d-%02d,%d.%02d,%s\r\n", id,
                      first, last, first[0] + 32, last, r.Below(1000), kCity[r.Below(16)], 2015 + r.Below(10),
                      1 + r.Below(12), 1 + r.Below(28), r.Below(100000), r.Below(100), kStatus[r.Below(4)]);
    return std::string(row, static_cast<size_t>(n));
}

int Usage() {
    std::fprintf(stderr, "usage: fendrel-bench-data csv|flat|wide|delim BYTES FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    std::string kind = argv[1];
    long long bytes = std::atoll(argv[2]);
    std::FILE* out = std::fopen(argv[3], "wb");
    if (!out) {
        std::perror(argv[3]);
        return 1;
    }
    static char buffer[1 << 20];
    std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
    Random r;
    long long written = 0;
    auto put = [&](const std::string& s) {
        std::fwrite(s.data(), 1, s.size(), out);
        written += static_cast<long long>(s.size());
    };
    if (kind == "csv" || kind == "delim") {
        put("id,first_name,last_name,email,city,signup_date,balance,status\r\n");
        long long nextMarker = 16ll << 20;
        for (long id = 1; written < bytes; ++id) {
            put(CustomerRow(r, id));
            if (kind == "delim" && written >= nextMarker) {
                put("#####\r\n");
                nextMarker += 16ll << 20;
            }
        }
    } else if (kind == "flat") {
        std::string chunk(1 << 16, 'x');
        for (auto& c : chunk) c = static_cast<char>('a' + r.Below(26));
        while (written < bytes) {
            long long n = bytes - written < static_cast<long long>(chunk.size())
                              ? bytes - written
                              : static_cast<long long>(chunk.size());
            put(chunk.substr(0, static_cast<size_t>(n)));
        }
    } else if (kind == "wide") {
        std::string header;
        for (int c = 1; c <= 200; ++c) header += "col" + std::to_string(c) + (c < 200 ? "," : "\r\n");
        put(header);
        while (written < bytes) {
            std::string row;
            for (int c = 1; c <= 200; ++c) row += std::to_string(r.Below(100000)) + (c < 200 ? "," : "\r\n");
            put(row);
        }
    } else {
        return Usage();
    }
    if (std::fclose(out) != 0) {
        std::perror(argv[3]);
        return 1;
    }
    return 0;
}
