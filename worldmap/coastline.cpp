#include "worldmap/coastline.h"

#include "worldmap/coastlineasset.h"

#include <cstdint>
#include <cstdlib>

namespace worldmap {

namespace {

constexpr unsigned char kMagic[4] = {'W', 'M', 'A', 'P'};
constexpr unsigned kVersion = 1;
constexpr std::size_t kHeaderSize = 20;
constexpr std::size_t kChecksumSize = 4;
// More points than a small-scale map could hold: a damaged count is refused
// before anything is reserved for it.
constexpr std::uint32_t kMostPoints = 1'000'000;

std::uint32_t fnv1a(std::span<const unsigned char> bytes)
{
    std::uint32_t hash = 0x811c9dc5u;
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x01000193u;
    return hash;
}

class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ == bytes_.size(); }

    std::uint32_t little(int size)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= static_cast<std::uint32_t>(bytes_[position_++]) << (8 * i);
        return value;
    }

    // LEB128, at most 32 bits.
    std::optional<std::uint32_t> varint()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (position_ == bytes_.size())
                return std::nullopt;
            const unsigned char byte = bytes_[position_++];
            if (shift == 28 && byte > 0x0f)
                return std::nullopt;
            value |= static_cast<std::uint32_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return value;
        }
        return std::nullopt;
    }

    std::optional<std::int32_t> zigzag()
    {
        const std::optional<std::uint32_t> value = varint();
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(*value >> 1) ^ -static_cast<std::int32_t>(*value & 1);
    }

private:
    std::span<const unsigned char> bytes_;
    std::size_t position_ = 0;
};

} // namespace

std::optional<Land> decodeLand(std::span<const unsigned char> bytes)
{
    if (bytes.size() < kHeaderSize + kChecksumSize)
        return std::nullopt;
    const std::span<const unsigned char> body = bytes.first(bytes.size() - kChecksumSize);
    if (Reader(bytes.last(kChecksumSize)).little(4) != fnv1a(body))
        return std::nullopt;
    for (std::size_t i = 0; i < sizeof kMagic; ++i) {
        if (body[i] != kMagic[i])
            return std::nullopt;
    }

    Reader reader(body.subspan(sizeof kMagic));
    const std::uint32_t version = reader.little(2);
    const std::uint32_t unitsPerDegree = reader.little(2);
    const std::uint32_t ringCount = reader.little(4);
    const std::uint32_t coastCount = reader.little(4);
    const std::uint32_t pointCount = reader.little(4);
    if (version != kVersion || unitsPerDegree == 0 || pointCount > kMostPoints || ringCount > pointCount ||
        coastCount > pointCount)
        return std::nullopt;
    const std::int32_t halfTurn = 180 * static_cast<std::int32_t>(unitsPerDegree);
    const std::int32_t quarterTurn = 90 * static_cast<std::int32_t>(unitsPerDegree);

    Land land;
    std::uint32_t pointsRead = 0;
    const auto readLines = [&](std::uint32_t count, std::size_t fewestPoints, std::vector<Polyline> &lines) {
        lines.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::optional<std::uint32_t> size = reader.varint();
            if (!size || *size < fewestPoints || *size > pointCount - pointsRead)
                return false;
            pointsRead += *size;
            Polyline &line = lines.emplace_back();
            line.reserve(*size);
            std::int32_t lon = 0, lat = 0;
            for (std::uint32_t j = 0; j < *size; ++j) {
                const std::optional<std::int32_t> dLon = reader.zigzag(), dLat = reader.zigzag();
                if (!dLon || !dLat)
                    return false;
                // Each step is within a turn, so that the sums cannot overflow.
                if (std::abs(*dLon) > 2 * halfTurn || std::abs(*dLat) > 2 * quarterTurn)
                    return false;
                lon += *dLon;
                lat += *dLat;
                if (lon < -halfTurn || lon > halfTurn || lat < -quarterTurn || lat > quarterTurn)
                    return false;
                line.push_back({static_cast<double>(lon) / unitsPerDegree, static_cast<double>(lat) / unitsPerDegree});
            }
        }
        return true;
    };
    if (!readLines(ringCount, 3, land.rings) || !readLines(coastCount, 2, land.coastlines))
        return std::nullopt;
    if (pointsRead != pointCount || !reader.atEnd())
        return std::nullopt;
    return land;
}

const Land &land()
{
    static const Land decoded =
        decodeLand({detail::kCoastlineAsset, detail::kCoastlineAssetSize}).value_or(Land{});
    return decoded;
}

const std::vector<Polyline> &coastlines() { return land().coastlines; }

} // namespace worldmap
