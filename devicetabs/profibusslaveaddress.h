#pragma once
// The PROFIBUS slave address as the tester enters it: a "x 16" and a "x 1" digit whose sum is
// kept within the addresses a DP slave may have.
class ProfibusSlaveAddress
{
public:
    enum { Lowest = 1, Highest = 126 };

    struct Digits
    {
        int sixteens;
        int ones;
    };

    // The address of the two digits (each taken modulo 16), moved into Lowest..Highest.
    static int fromDigits(int sixteens, int ones);
    static Digits digitsOf(int address);
};
