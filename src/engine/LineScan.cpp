/*
 * Counts line feeds 64 bytes at a time, stopping at a given count, and flags any LF without a CR
 * right before it. Each instruction set turns a stretch into an LF mask and a CR mask. ScanStretch
 * works on those masks alone, so every variant gives the same result. ScanLinesWith picks the
 * variant, refusing any beyond what WidestVectors finds.
 */
#include "engine/LineScan.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define FENDREL_X86_VECTORS 1
#endif

// The scan loop is compiled once for every instruction set, inside the function that uses it.
#if defined(__GNUC__) || defined(__clang__)
#define FENDREL_ALWAYS_INLINE __attribute__((always_inline)) inline
#else
#define FENDREL_ALWAYS_INLINE inline
#endif

namespace fendrel {

namespace {

constexpr std::size_t kStride = 64;

// One bit per byte of a 64-byte stretch: its line feeds and its carriage returns.
struct Masks {
    std::uint64_t lf;
    std::uint64_t cr;
};

FENDREL_ALWAYS_INLINE Masks PlainMasks(const char* p) {
    Masks m{0, 0};
    for (std::size_t i = 0; i < kStride; ++i) {
        m.lf |= static_cast<std::uint64_t>(p[i] == '\n') << i;
        m.cr |= static_cast<std::uint64_t>(p[i] == '\r') << i;
    }
    return m;
}

#ifdef FENDREL_X86_VECTORS
FENDREL_ALWAYS_INLINE Masks Sse2Masks(const char* p) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    Masks m{0, 0};
    // SSE2 compares 16 bytes at once, so four compares fill the 64 bits, each shifted into its
    // quarter.
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        m.lf |=
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf))))
            << (16 * k);
        m.cr |=
            static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr))))
            << (16 * k);
    }
    return m;
}

// The cast to 32 bits keeps the movemask's sign bit from spreading into the high half when the
// value is widened.
__attribute__((target("avx2,popcnt,bmi"))) inline std::uint64_t Avx2Bits(__m256i bytes, __m256i wanted) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, wanted)));
}

__attribute__((target("avx2,popcnt,bmi"))) inline Masks Avx2Masks(const char* p) {
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    return {Avx2Bits(low, lf) | Avx2Bits(high, lf) << 32, Avx2Bits(low, cr) | Avx2Bits(high, cr) << 32};
}

__attribute__((target("avx512f,avx512bw,popcnt,bmi"))) inline Masks Avx512Masks(const char* p) {
    const __m512i bytes = _mm512_loadu_si512(p);
    return {_mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\n')),
            _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\r'))};
}
#endif

// The offset of the k-th (from 1) set bit of bits, which has at least k.
FENDREL_ALWAYS_INLINE int NthBit(std::uint64_t bits, std::int64_t k) {
    // Each turn clears the lowest set bit. Example: bits 10110 with k 2 become 10100 after one
    // clear, and the answer is 2.
    for (; k > 1; --k) bits &= bits - 1;
    return std::countr_zero(bits);
}

// The scan over one stretch with its masks; true when the run ends in it.
FENDREL_ALWAYS_INLINE bool ScanStretch(Masks m, std::size_t at, std::uint64_t& crCarry, std::int64_t maxLines,
                                       LineScan& scan) {
    // An LF is lone unless the byte before it is a CR. Shifting cr up by one lines each CR up with
    // the byte after it, and crCarry supplies a CR that ended the previous stretch. Example: with
    // a CR at offset 1 and LFs at 2 and 3, the shifted CR covers 2, so only the LF at 3 is lone.
    const std::uint64_t lone = m.lf & ~((m.cr << 1) | crCarry);
    crCarry = m.cr >> 63;
    const int count = std::popcount(m.lf);
    if (scan.lines + count >= maxLines) {
        const int last = NthBit(m.lf, maxLines - scan.lines);
        // The run stops at the LF that reaches maxLines, and only lone LFs up to it count. A shift
        // by 64 is undefined, hence the case for offset 63.
        const std::uint64_t upToLast = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
        scan.loneLineFeed = scan.loneLineFeed || (lone & upToLast) != 0;
        scan.end = at + static_cast<std::size_t>(last) + 1;
        scan.lines = maxLines;
        return true;
    }
    scan.lines += count;
    scan.loneLineFeed = scan.loneLineFeed || lone != 0;
    return false;
}

template <Masks (*MasksOf)(const char*)>
FENDREL_ALWAYS_INLINE LineScan Scan(const char* data, std::size_t size, std::int64_t maxLines) {
    LineScan scan;
    std::uint64_t crCarry = 0;
    std::size_t at = 0;
    for (; at + kStride <= size; at += kStride) {
        if (ScanStretch(MasksOf(data + at), at, crCarry, maxLines, scan)) return scan;
    }
    if (at < size) {  // the last bytes, padded with bytes that are no line break
        // Zero bytes are neither LF nor CR, so the padding adds no bits, and any run end found
        // lies within the real bytes.
        char tail[kStride] = {};
        std::memcpy(tail, data + at, size - at);
        if (ScanStretch(MasksOf(tail), at, crCarry, maxLines, scan)) return scan;
    }
    // Fewer than maxLines LFs were found, so the run takes all the data and may end inside a line.
    scan.end = size;
    return scan;
}

#ifdef FENDREL_X86_VECTORS
// These wrappers carry the target attributes, so the always-inline scan and its mask function
// compile with the wider instructions. They are reached only after WidestVectors finds those
// instructions.
__attribute__((target("avx512f,avx512bw,popcnt,bmi"))) LineScan Avx512Scan(const char* data, std::size_t size,
                                                                           std::int64_t maxLines) {
    return Scan<Avx512Masks>(data, size, maxLines);
}

__attribute__((target("avx2,popcnt,bmi"))) LineScan Avx2Scan(const char* data, std::size_t size,
                                                             std::int64_t maxLines) {
    return Scan<Avx2Masks>(data, size, maxLines);
}

// The widest instruction set of this processor that the scan is written for.
ScanVectors WidestVectors() {
    static const ScanVectors vectors = [] {
        const bool bits = __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
        if (bits && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
            return ScanVectors::Avx512;
        }
        if (bits && __builtin_cpu_supports("avx2")) return ScanVectors::Avx2;
        // SSE2 is part of every x86-64 processor, so it is the floor here.
        return ScanVectors::Sse2;
    }();
    return vectors;
}
#else
ScanVectors WidestVectors() { return ScanVectors::Plain; }
#endif

LineScan PlainScan(const char* data, std::size_t size, std::int64_t maxLines) {
    return Scan<PlainMasks>(data, size, maxLines);
}

}  // namespace

bool ScanLinesWith(ScanVectors vectors, const char* data, std::size_t size, std::int64_t maxLines,
                   LineScan& scan) {
    // The enum lists the sets from narrowest up, so a larger value is a set this processor lacks.
    if (vectors > WidestVectors()) return false;
    switch (vectors) {
#ifdef FENDREL_X86_VECTORS
        case ScanVectors::Avx512:
            scan = Avx512Scan(data, size, maxLines);
            return true;
        case ScanVectors::Avx2:
            scan = Avx2Scan(data, size, maxLines);
            return true;
        case ScanVectors::Sse2:
            scan = Scan<Sse2Masks>(data, size, maxLines);
            return true;
#else
        case ScanVectors::Avx512:
        case ScanVectors::Avx2:
        case ScanVectors::Sse2:
            return false;
#endif
        case ScanVectors::Plain:
            scan = PlainScan(data, size, maxLines);
            return true;
    }
    return false;
}

LineScan ScanLines(const char* data, std::size_t size, std::int64_t maxLines) {
    LineScan scan;
    // The widest set always passes the check above, so scan is always filled.
    ScanLinesWith(WidestVectors(), data, size, maxLines, scan);
    return scan;
}

}  // namespace fendrel
