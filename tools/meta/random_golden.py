#!/usr/bin/env python3
"""Writes the reference sequence of the meta random source, computed independently of the
C++ code from the generator's definition: 32-bit wrapping arithmetic throughout.

Usage: tools/meta/random_golden.py > tests/meta/state/data/Random.golden
"""

MBIG = 2147483647
MSEED = 161803398


def wrap(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v & 0x80000000 else v


class Generator:
    def __init__(self, seed):
        s = MBIG if seed == -(1 << 31) else abs(seed)
        t = [0] * 56
        mj = wrap(MSEED - s)
        t[55] = mj
        mk = 1
        for i in range(1, 55):
            ii = (21 * i) % 55
            t[ii] = mk
            mk = wrap(mj - mk)
            if mk < 0:
                mk = wrap(mk + MBIG)
            mj = t[ii]
        for _ in range(4):
            for i in range(1, 56):
                v = wrap(t[i] - t[1 + (i + 30) % 55])
                if v < 0:
                    v = wrap(v + MBIG)
                t[i] = v
        self.t, self.inext, self.inextp = t, 0, 21

    def next(self):
        self.inext = 1 if self.inext + 1 >= 56 else self.inext + 1
        self.inextp = 1 if self.inextp + 1 >= 56 else self.inextp + 1
        r = wrap(self.t[self.inext] - self.t[self.inextp])
        if r == MBIG:
            r = MBIG - 1
        elif r < 0:
            r = wrap(r + MBIG)
        self.t[self.inext] = r
        return r


def draw(seed, lo, hi):
    """One manager draw: reseed from the saved seed, take one number, keep it as the seed."""
    r = Generator(seed).next()
    return lo + r % (hi - lo), r


def main():
    print("# next <seed> <first six numbers after seeding>")
    for seed in (0, 1, -1, 42, MSEED, MBIG, -(1 << 31), 123456789, -987654321):
        g = Generator(seed)
        print("next", seed, *(g.next() for _ in range(6)))
    print("# range <seed before> <min> <max> <result> <seed after>, one chained sequence")
    seed = 1767225600  # a first seed's source: a command time's low 32 bits
    seed = Generator(seed).next()
    for lo, hi in ((0, 10), (0, 100), (-10, -5), (0, MBIG), (1, 7), (-1000, 1000), (5, 6)):
        result, after = draw(seed, lo, hi)
        print("range", seed, lo, hi, result, after)
        seed = after


if __name__ == "__main__":
    main()
